#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A colour as it is written and shown (sRGB), each channel from 0 to 1.
struct Color {
  /// Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1, lighter above.
  Color Shaded(float factor) const;
  Color Mixed(Color other, float fraction) const;
  bool operator==(const Color&) const = default;

  float r = 1, g = 1, b = 1, a = 1;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
