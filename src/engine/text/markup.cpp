/*
 * Reads inline tags while walking through a text, and gives out characters and icons with the
 * style in force at each. Next tries a tag first: style tags only change the reader's depth
 * counters and the loop goes on, an icon tag yields a token, and a refused tag is shown character
 * by character. Colour and icon tags need the Palette and Fonts instances to exist.
 */
#include "engine/text/markup.h"

#include "engine/data/palette.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr std::string_view kColorTag = "color=";
constexpr std::string_view kIconTag = "icon=";
constexpr char32_t kIconCharacter = 0xFFFC;

}  // namespace

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  // Working by bytes is enough, as "<" never occurs inside a longer UTF-8 sequence: "a<b" becomes
  // "a<<b".
  for (const char byte : text) escaped.append(byte == '<' ? 2 : 1, byte);
  return escaped;
}

std::string WithoutMarkup(std::string_view text) {
  std::string words;
  MarkupReader reader(text);
  while (const auto token = reader.Next()) {
    if (!token->icon) AppendCharacter(words, token->character);
  }
  return words;
}

std::optional<MarkupReader::Token> MarkupReader::Next() {
  while (offset < text.size()) {
    Token token{.offset = offset, .character = kIconCharacter, .bold = boldDepth > 0};
    if (colorDepth > 0) token.color = colors[colorDepth - 1];
    if (!readsTags || !ReadTag(token)) {
      token.character = DecodeCharacter(text, offset);
      return token;
    }
    if (token.icon) return token;
  }
  return std::nullopt;
}

bool MarkupReader::ReadTag(Token& token) {
  if (text[offset] != '<') return false;
  const std::size_t end = text.find_first_of("<>", offset + 1);
  if (end == std::string_view::npos) return false;
  if (text[end] == '<') {
    // Skips the first of two brackets, so that Next decodes the second as text; the token's offset
    // still points at the first. In "<x<b>" nothing is skipped, and the later tag is read in its
    // turn.
    if (end == offset + 1) ++offset;
    return false;
  }
  if (!Apply(text.substr(offset + 1, end - offset - 1), token)) return false;
  offset = end + 1;
  return true;
}

bool MarkupReader::Apply(std::string_view tag, Token& token) {
  if (tag == "b") {
    ++boldDepth;
  } else if (tag == "/b" && boldDepth > 0) {
    // Bold and colour are counted apart, so their tags may close in either order. A closing tag
    // with nothing open falls through to the last branch and is shown as text.
    --boldDepth;
  } else if (tag.starts_with(kColorTag) && colorDepth < colors.size()) {
    const auto color = Palette::Instance->Parse(tag.substr(kColorTag.size()));
    if (!color) return false;
    colors[colorDepth++] = *color;
  } else if (tag == "/color" && colorDepth > 0) {
    --colorDepth;
  } else {
    if (tag.starts_with(kIconTag)) token.icon = Fonts::Instance->FindIcon(tag.substr(kIconTag.size()));
    return token.icon.has_value();
  }
  return true;
}

}  // namespace engine
