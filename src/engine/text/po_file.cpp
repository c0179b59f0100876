/*
 * Reads a PO file line by line into a catalogue. Quoted text goes to the English side of the
 * current entry until a msgstr line opens the translation, and to the translation after that. An
 * entry is stored once a comment, the next msgid or the end of the file follows it. A malformed
 * line throws, and entries stored before it stay in the catalogue.
 */
#include "engine/text/po_file.h"

#include <fmt/core.h>

#include <istream>
#include <optional>

#include "engine/data/data_node.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

// The two strings pair up by position: the "t" at index 2 stands for the tab at index 2.
constexpr std::string_view kEscapes = "nrt\"\\";
constexpr std::string_view kEscaped = "\n\r\t\"\\";

struct Entry {
  std::string english;
  std::optional<std::string> translation;
  bool fuzzy = false;
};

/// False when it is not one well-formed string in quotes.
bool AppendUnquoted(std::string_view quoted, std::string& text) {
  if (!quoted.starts_with('"')) return false;
  for (std::size_t i = 1; i < quoted.size(); ++i) {
    if (quoted[i] == '"') return i + 1 == quoted.size();
    if (quoted[i] != '\\') {
      text += quoted[i];
      continue;
    }
    const std::size_t escape = ++i < quoted.size() ? kEscapes.find(quoted[i]) : kEscapes.npos;
    if (escape == kEscapes.npos) return false;
    text += kEscaped[escape];
  }
  return false;
}

bool TakeKeyword(std::string_view& line, std::string_view keyword) {
  if (!line.starts_with(keyword)) return false;
  line = Trimmed(line.substr(keyword.size()));
  return true;
}

}  // namespace

void ReadPoFile(std::istream& file, std::string_view shownName, StringMap<std::string>& catalogue) {
  Entry entry;
  const auto finishEntry = [&] {
    // Without a msgstr the entry is still being built, so a fuzzy flag read ahead of its msgid
    // survives further comments.
    if (!entry.translation) return;
    // The file's header has an empty msgid and is left out here.
    if (!entry.fuzzy && !entry.english.empty() && !entry.translation->empty()) {
      catalogue.emplace(std::move(entry.english), std::move(*entry.translation));
    }
    entry = {};
  };

  std::string whole;
  for (int number = 1; std::getline(file, whole); ++number) {
    std::string_view line = Trimmed(whole);
    if (line.empty()) continue;
    if (line.starts_with('#')) {
      finishEntry();
      if (line.starts_with("#,") && line.find("fuzzy") != line.npos) entry.fuzzy = true;
      if (line.starts_with("#~")) entry = {};  // an obsolete entry, with whatever flags it had
      continue;
    }
    // "msgid_plural" and "msgstr[0]" match these keywords too, but what remains does not start
    // with a quote, so they are refused below.
    if (TakeKeyword(line, "msgid")) {
      finishEntry();
    } else if (TakeKeyword(line, "msgstr")) {
      entry.translation.emplace();
    }
    if (!AppendUnquoted(line, entry.translation ? *entry.translation : entry.english)) {
      throw DataError(fmt::format("{}:{}: expected msgid, msgstr or a text in quotes", shownName, number));
    }
  }
  finishEntry();
}

}  // namespace engine
