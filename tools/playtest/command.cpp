/*
 * Splits one script line into words and hands them out from the front as a command asks for them.
 * Keys are replaced while the line is split, so a command sees the values the store held before it
 * ran. A missing word, a wrong number or a word left over throws a Failure that names it.
 */
#include "tools/playtest/command.h"

#include <algorithm>
#include <cctype>

#include "engine/store/store.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace playtest {
namespace {

/// A dollar before a letter names a key; before anything else it is money.
std::string WithStoredValues(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
      // The key is letters and digits only: `$money/2` looks up `money` and keeps `/2`.
      const auto end =
          std::find_if_not(text.begin() + 1, text.end(), [](unsigned char c) { return std::isalnum(c); });
      const std::string_view key(text.begin() + 1, end);
      // StoredText gives the same empty text for an absent key and a stored empty one, so absence
      // is tested here.
      if (!engine::Store::Instance->Find(key)) throw Failure("nothing is stored under '{}'", key);
      result += StoredText(key);
      text = {end, text.end()};
    } else {
      result += text.front();
      text.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace

std::string StoredText(std::string_view key) {
  const engine::Store::Value* value = engine::Store::Instance->Find(key);
  if (!value) return {};
  if (const int* number = std::get_if<int>(value)) return std::to_string(*number);
  if (const float* number = std::get_if<float>(value)) return engine::Plain(*number);
  return std::get<std::string>(*value);
}

Arguments::Arguments(std::string_view line) {
  while (!(line = engine::Trimmed(line)).empty() && !line.starts_with('#')) {
    const bool quoted = line.starts_with('"');
    if (quoted) line.remove_prefix(1);
    const std::size_t end = line.find_first_of(quoted ? "\"" : " \t#");
    if (quoted && end == std::string_view::npos) throw Failure("a quote is not closed");
    const std::string_view word = line.substr(0, end);
    // The filled-in text is not split again, so a value with blanks stays one word.
    words.push_back({WithStoredValues(word), quoted});
    // The opening quote is already gone; for `ab" c` this drops 2 + 1 characters, the closing
    // quote too.
    line.remove_prefix(word.size() + quoted);
  }
}

const Arguments::Word& Arguments::TakeWord(std::string_view what) {
  if (IsEmpty()) throw Failure("{} is missing", what);
  return words[next++];
}

float Arguments::TakeNumber(std::string_view what) {
  const std::string& word = Take(what);
  if (const auto number = engine::ParseFloat(word)) return *number;
  throw Failure("{} must be a number, not '{}'", what, word);
}

void Arguments::ExpectEnd() const {
  if (!IsEmpty()) throw Failure("'{}' is one word too many", words[next].text);
}

}  // namespace playtest
