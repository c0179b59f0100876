/*
 * Steps through UTF-8 text and writes it. `DecodeCharacter` alone judges what a valid sequence is,
 * and the functions that step, count and cut rely on it, so they agree on where characters start.
 * A broken byte still moves the offset by one, which lets their loops end on any input.
 */
#include "engine/text/utf8.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr std::size_t kLongestSequence = 4;
// The first character that needs one, two, three and four bytes.
constexpr char32_t kFirstOfLength[kLongestSequence] = {0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }
bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t DecodeCharacter(std::string_view text, std::size_t& offset) {
  // Moves by one byte at first, so that each early return skips just the broken byte. Only a
  // whole, valid sequence moves it further.
  const std::size_t start = offset++;
  const auto lead = static_cast<unsigned char>(text[start]);
  if (lead < 0x80) return lead;

  const std::size_t length = std::countl_one(lead);
  if (length < 2 || length > kLongestSequence || start + length > text.size()) return kBrokenCharacter;
  // Keeps the lead byte's payload. For E2 82 AC the length is 3 and the mask 0x0F, which leaves 2;
  // the next two bytes add six bits each and give 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (const char byte : text.substr(start + 1, length - 1)) {
    if (!IsContinuation(byte)) return kBrokenCharacter;
    code = code << 6 | (byte & 0x3F);
  }
  // Refuses a character written in more bytes than it needs, such as C0 80 for 0, as well as
  // surrogates.
  if (code < kFirstOfLength[length - 1] || !IsCharacter(code)) return kBrokenCharacter;
  offset = start + length;
  return code;
}

void AppendCharacter(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kBrokenCharacter;
  int following = kLongestSequence - 1;
  while (character < kFirstOfLength[following]) --following;
  // The low byte of the shifted mask has one set bit for each byte of the sequence: 0xC0, 0xE0 or
  // 0xF0. The cast drops the rest.
  const unsigned lead = following == 0 ? 0 : 0xFF80u >> following;
  text += static_cast<char>(lead | character >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return text.size();
  DecodeCharacter(text, offset);
  return offset;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  if (offset == 0) return 0;
  std::size_t start = offset - 1;
  while (start > 0 && offset - start < kLongestSequence && IsContinuation(text[start])) --start;
  // A sequence that ends short of the offset does not own the byte before it. In "a" and a stray
  // 0x80, going back from 2 gives 1, not 0.
  return NextCharacter(text, start) >= offset ? start : offset - 1;
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); offset = NextCharacter(text, offset)) ++count;
  return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end = NextCharacter(text, end);
  return text.substr(0, end);
}

}  // namespace engine
