#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {

/// A value from -1 to 1 that belongs to a cell of a grid.
inline float CellNoise(glm::ivec2 cell, int seed = 0) {
  const std::uint64_t bits =
      Scramble(static_cast<std::uint64_t>(cell.x + cell.y * 4099 + seed * 16777259LL + 1));
  return static_cast<float>(bits >> 48) / 32767.5f - 1;
}

/// Smooth noise from -1 to 1, with that many bumps across a unit square that tiles.
inline float TilingNoise(Vec2 uv, glm::ivec2 bumps, int seed = 0) {
  const Vec2 place = glm::fract(uv) * Vec2(bumps);
  const glm::ivec2 low = place;
  const glm::ivec2 high(low.x + 1 < bumps.x ? low.x + 1 : 0, low.y + 1 < bumps.y ? low.y + 1 : 0);
  const Vec2 blend = glm::smoothstep(0.0f, 1.0f, place - Vec2(low));
  return glm::mix(glm::mix(CellNoise(low, seed), CellNoise({high.x, low.y}, seed), blend.x),
                  glm::mix(CellNoise({low.x, high.y}, seed), CellNoise(high, seed), blend.x), blend.y);
}

}  // namespace engine
