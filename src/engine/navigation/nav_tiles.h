#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <vector>

#include "engine/navigation/tile_baker.h"

namespace engine {

/// The tiles of a `NavMesh` that have been baked so far, joined into one Detour mesh.
class NavTiles {
 public:
  NavTiles(Physics& physics, const NavOptions& options);

  const dtNavMesh& Mesh() const { return mesh; }
  /// For the crowds that walk on it.
  dtNavMesh& Mesh() { return mesh; }
  const dtNavMeshQuery& Query() const { return query; }
  dtNavMeshQuery& Query() { return query; }

  /// Adds the tiles that reach into the bounds and are not baked.
  void ListMissing(const Bounds& bounds, std::vector<TileIndex>& missing) const;
  /// Adds the tiles that are not baked and that the polygon may lead into.
  void ListMissingBeside(const dtMeshTile& tile, const dtPoly& polygon,
                         std::vector<TileIndex>& missing) const;
  /// Bakes them on all cores. A tile may be named more than once.
  void Bake(std::span<const TileIndex> missing);
  void BakeWithin(const Bounds& bounds);
  void Forget(const Bounds& changed);

 private:
  template <class Visit>
  void VisitWithin(const Bounds& bounds, const Visit& visit) const;
  bool IsMissing(TileIndex tile) const;
  std::size_t PlaceOf(TileIndex tile) const { return tile.y * count.x + tile.x; }

  Physics& physics;
  const NavOptions& options;
  const TileBaker baker;
  glm::ivec2 count;
  std::vector<bool> isBaked;
  dtNavMesh mesh;
  dtNavMeshQuery query;
};

}  // namespace engine
