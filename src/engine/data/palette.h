#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/shared.h"
#include "engine/core/string_map.h"
#include "engine/data/data_node.h"

namespace engine {

/// The named colours that models and screens share.
class Palette : public Shared<Palette> {
 public:
  /// Reads `<color name="oak" value="#c8955c"/>` children. A value may build on an earlier name.
  explicit Palette(const DataNode& colors);

  /// Reads a name or "#rrggbb", then optionally a shade ("oak*0.8"), then an opacity ("ink/0.5").
  std::optional<Color> Parse(std::string_view text) const;

 private:
  StringMap<Color> named;
};

/// A colour that code asks for by name.
Color PaletteColor(std::string_view name);

}  // namespace engine
