/*
 * Splits and trims text without copying, so the results are valid only as long as the characters
 * they were cut from.
 */
#include "engine/text/strings.h"

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

}  // namespace

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // The text always starts with the word just added, so cutting off that word's length leaves the
  // rest.
  for (text = Trimmed(text); !text.empty(); text = Trimmed(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kBlanks)));
  }
  return words;
}

}  // namespace engine
