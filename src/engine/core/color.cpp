#include "engine/core/color.h"

#include <charconv>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::Shaded(float factor) const {
  return {Clamp01(r * factor), Clamp01(g * factor), Clamp01(b * factor), a};
}

Color Color::Mixed(Color other, float fraction) const {
  return {Lerp(r, other.r, fraction), Lerp(g, other.g, fraction), Lerp(b, other.b, fraction),
          Lerp(a, other.a, fraction)};
}

}  // namespace engine
