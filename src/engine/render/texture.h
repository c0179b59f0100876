#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// RGBA bytes, the top row first.
struct Pixels {
  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;
};

/// A picture that can be drawn. It reaches the graphics card at its first use, so the game can make and
/// pass textures when nothing is being drawn. Its colours are premultiplied by their opacity.
class Texture {
 public:
  explicit Texture(Pixels pixels);
  /// A blank one, for a camera or a surface to draw into.
  explicit Texture(glm::ivec2 size);

  glm::ivec2 Size() const;
};

using Picture = std::shared_ptr<Texture>;

}  // namespace engine
