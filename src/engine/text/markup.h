#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/text/fonts.h"

namespace engine {

/// Makes text from a player or the network safe to put into a text with markup.
std::string EscapeMarkup(std::string_view text);
/// The words of a text with markup, as they are shown.
std::string WithoutMarkup(std::string_view text);

/// Walks through the characters of a text, following `<color=amber>..</color>` (a palette name or #rrggbb),
/// `<b>..</b>` and `<icon=heart>`. `<<` is one bracket, and anything else is shown as it stands.
class MarkupReader {
 public:
  /// A character or an icon.
  struct Token {
    std::size_t offset = 0;
    char32_t character = 0;
    std::optional<Glyph> icon;
    std::optional<Color> color;
    bool bold = false;
  };

  /// Without `readsTags` every character stands for itself.
  explicit MarkupReader(std::string_view text, bool readsTags = true) : text(text), readsTags(readsTags) {}

  std::optional<Token> Next();

 private:
  /// Moves past the tag at the offset, if it is one.
  bool ReadTag(Token& token);
  bool Apply(std::string_view tag, Token& token);

  std::string_view text;
  bool readsTags;
  std::size_t offset = 0;
  std::array<Color, 8> colors;
  std::size_t colorDepth = 0;
  int boldDepth = 0;
};

}  // namespace engine
