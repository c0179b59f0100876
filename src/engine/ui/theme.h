#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/shared.h"
#include "engine/core/string_map.h"
#include "engine/data/data_node.h"
#include "engine/ui/paint/painter.h"

namespace engine {

/// A colour that depends on where it is used. Those up to `bad` come from the tone, the rest from the accent.
enum class ColorRole : std::uint8_t {
  text,
  muted,
  ground,
  surface,
  raised,
  well,
  line,
  good,
  bad,
  accent,
  onAccent,
  accentText,
};

/// The colours of light or of dark surfaces.
struct SurfaceTone {
  Color operator[](ColorRole role) const { return colors[static_cast<std::size_t>(role)]; }

  std::array<Color, static_cast<std::size_t>(ColorRole::accent)> colors;
};

/// A colour of the palette, or a role with a shade and an opacity: "accent*0.8", "text/0.1".
struct ThemeColor {
  ThemeColor(Color color = kClear) : color(color) {}
  static ThemeColor Read(const DataNode& node, std::string_view attribute);

  Color In(const SurfaceTone& tone, Color accent) const;
  bool operator==(const ThemeColor&) const = default;

  Color color;  // of a role, only the opacity counts
  std::optional<ColorRole> role;
  float shade = 1;
};

/// The scales, tones and named styles of `data/theme.xml`.
class Theme : public Shared<Theme> {
 public:
  enum Scale { font, space, radius, kScaleCount };

  explicit Theme(const DataNode& theme);

  /// A word of an attribute, which is a number or a name on that scale.
  float Measure(Scale scale, std::string_view word, const DataNode& node, std::string_view attribute) const;
  const Shadow& ReadShadow(const DataNode& node, std::string_view attribute) const;
  const SurfaceTone& ReadTone(const DataNode& node, std::string_view attribute) const;
  const DataNode* FindStyle(std::string_view name) const;

  // What holds where no element says otherwise.
  const SurfaceTone* tone = nullptr;
  Color accent;
  float fontSize = 0;
  float smallestFontSize = 0;

 private:
  void Define(const DataNode& entry);

  std::array<StringMap<float>, kScaleCount> scales;
  StringMap<Shadow> shadows;
  StringMap<SurfaceTone> tones;
  StringMap<DataNode> styles;
};

}  // namespace engine
