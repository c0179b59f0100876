/*
 * Fills a table of named colours and resolves colour texts against it, trying the names first and
 * hex notation after them.
 */
#include "engine/data/palette.h"

#include <fmt/core.h>

#include "engine/text/numbers.h"

namespace engine {

Palette::Palette(const DataNode& colors) {
  for (const DataNode& color : colors.children) {
    color.ExpectKind("color");
    // Names enter one by one, so a value finds just those above it.
    const std::optional<Color> value = Parse(color.Text("value"));
    if (!value) color.Fail("value", "is not a colour");
    if (!named.emplace(color.Text("name"), *value).second) color.Fail("name", "is taken");
  }
  colors.RejectUnread();
}

std::optional<Color> Palette::Parse(std::string_view text) const {
  // Splitting at the last sign applies changes from left to right: "oak*0.8/0.5" resolves
  // "oak*0.8" by recursion, then gives that colour an alpha of 0.5.
  if (const std::size_t sign = text.find_last_of("*/"); sign != std::string_view::npos) {
    const std::optional<Color> base = Parse(text.substr(0, sign));
    const std::optional<float> amount = ParseFloat(text.substr(sign + 1));
    if (!base || !amount || *amount < 0) return std::nullopt;
    return text[sign] == '*' ? base->Shaded(*amount) : base->WithAlpha(*amount);
  }
  const auto color = named.find(text);
  return color == named.end() ? Color::FromHex(text) : color->second;
}

Color PaletteColor(std::string_view name) {
  if (const auto color = Palette::Instance->Parse(name)) return *color;
  throw DataError(fmt::format("data/palette.xml: there is no colour '{}'", name));
}

}  // namespace engine
