#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// RGBA bytes, the top row first.
struct Pixels {
  static Pixels Blank(glm::ivec2 size);

  /// The four bytes of a pixel.
  std::uint8_t* At(glm::ivec2 point) { return rgba.data() + (point.y * size.x + point.x) * 4; }
  const std::uint8_t* At(glm::ivec2 point) const { return rgba.data() + (point.y * size.x + point.x) * 4; }
  Color ColorAt(glm::ivec2 point) const;

  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;
};

/// Throws when the file cannot be written.
void SavePng(const Pixels& pixels, const std::string& path);

}  // namespace engine
