#pragma once

#include <recastnavigation/DetourAlloc.h>

#include <memory>
#include <span>

#include "engine/navigation/nav_mesh.h"

namespace engine {

using TileIndex = glm::ivec2;

/// One tile in Detour's format. It has no bytes when there is nowhere to stand.
struct BakedTile {
  std::unique_ptr<unsigned char, void (*)(void*)> bytes{nullptr, dtFree};
  int size = 0;
};

/// Turns the solids of one square of ground into polygons, with Recast. Any number of threads may use it.
class TileBaker {
 public:
  explicit TileBaker(const NavOptions& options);

  float TileSize() const;
  /// How far outside of a tile a solid still matters to it.
  float Border() const;
  /// The tile with its border.
  Bounds BoundsOf(TileIndex tile) const;
  BakedTile Bake(TileIndex tile, std::span<const Solid> solids) const;

 private:
  const NavOptions& options;
  const float cellSize;
};

}  // namespace engine
