#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8. Offsets count bytes; a byte that fits no character counts as one `kBrokenCharacter`.
namespace engine {

inline constexpr char32_t kBrokenCharacter = 0xFFFD;

/// Reads the character at the offset, which must lie inside the text, and moves the offset past it.
char32_t DecodeCharacter(std::string_view text, std::size_t& offset);
void AppendCharacter(std::string& text, char32_t character);

/// Where the character after the one at the offset starts; the text's size at its end.
std::size_t NextCharacter(std::string_view text, std::size_t offset);
/// Where the character before the offset starts; 0 at the text's start.
std::size_t PreviousCharacter(std::string_view text, std::size_t offset);

std::size_t CountCharacters(std::string_view text);
/// At most that many characters from the start of the text.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace engine
