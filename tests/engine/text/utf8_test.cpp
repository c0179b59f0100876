/*
 * Checks that decoding, stepping back, counting and cutting agree on where characters begin, for
 * valid and broken UTF-8.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(Utf8, StepsForwardAndBackOverTheSameCharactersEvenBrokenOnes) {
  const struct {
    std::string_view bytes;
    std::u32string_view characters;
  } cases[] = {
      {"aé直😀", U"aé直😀"},
      {"é\x80z", U"é\uFFFDz"},                            // a stray continuation
      {"z\xE7\x9B", U"z\uFFFD\uFFFD"},                    // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // longer than it need be
      {"\xED\xA0\x80\xFF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // a surrogate
  };
  for (const auto& [bytes, characters] : cases) {
    std::u32string decoded;
    // DecodeCharacter moves the offset on, which is why the loop has no step of its own.
    for (std::size_t offset = 0; offset < bytes.size();) {
      const std::size_t start = offset;
      decoded += DecodeCharacter(bytes, offset);
      EXPECT_EQ(PreviousCharacter(bytes, offset), start);
    }
    EXPECT_EQ(decoded, characters);
    EXPECT_EQ(CountCharacters(bytes), characters.size());
  }
}

TEST(Utf8, WritesAndCutsByCharacters) {
  std::string text;
  for (const char32_t character : std::u32string_view(U"aé直😀")) AppendCharacter(text, character);
  EXPECT_EQ(text, "aé直😀");
  // Three characters here are 1 + 2 + 3 = 6 bytes. Asking for more than there are returns the
  // whole text.
  EXPECT_EQ(FirstCharacters(text, 3), "aé直");
  EXPECT_EQ(FirstCharacters(text, 9), text);
}

}  // namespace
}  // namespace engine
