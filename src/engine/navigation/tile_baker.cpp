/*
 * Builds the walkable polygons of one tile from convex solids. Bake draws the solids as filled
 * columns into a heightfield that covers the tile and its border, finds where the agent can stand,
 * and has Recast turn that into regions, outlines, polygons and height detail, which Pack writes
 * in Detour's format. The working data belongs to a single Bake call, and the baker itself is only
 * read, so calls can run side by side. A tile without ground, or a stage that fails, gives a
 * result without bytes.
 */
#include "engine/navigation/tile_baker.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int kTileCells = 96;
// A solid fills every cell that it touches, which on average adds the missing half.
constexpr int kRadiusCells = 3;
// For a radius of 0.28 a cell is 0.28 / 3.5 = 0.08 wide: erosion takes 3 cells, or 0.24, and the
// half cell makes up the other 0.04.
constexpr float kCellsToRadius = kRadiusCells + 0.5f;
// Erosion also eats 3 cells inward from the edge of the field; the 3 beyond those keep that loss
// away from the tile itself.
constexpr int kBorderCells = kRadiusCells + 3;
constexpr float kCellHeight = 0.025f;
constexpr float kRounding = 0.001f;
constexpr int kSmallestIslandCells = 32;
constexpr int kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.1f;
constexpr int kMostPolygonCorners = 6;
constexpr float kHeightSampleCells = 12;
constexpr float kHeightError = 0.15f;

/// Takes over what one of Recast's allocators returns.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* made, void (*free)(T*)) {
  return {made, free};
}

/// What a solid fills of the space above one cell.
struct Column {
  float bottom;
  float top;
  float topNormalY;
};

std::optional<Column> ColumnOf(const Solid& solid, Vec2 center, float halfCell) {
  Column column{solid.bounds.min.y, solid.bounds.max.y, 1};
  float lowestLid = std::numeric_limits<float>::max();
  for (const Vec4& plane : solid.planes) {
    const float room = (std::abs(plane.x) + std::abs(plane.z)) * halfCell -
                       (plane.x * center.x + plane.z * center.y + plane.w);
    if (std::abs(plane.y) < kRounding) {
      // An upright plane bounds no height, and dividing by its tiny y would blow up, so it only
      // decides whether the cell is hit.
      if (room < plane.y * solid.bounds.Center().y) return std::nullopt;
    } else if (plane.y < 0) {
      column.bottom = std::max(column.bottom, room / plane.y);
    } else if (room / plane.y < lowestLid) {
      // The lowest lid is the surface one would stand on, so its slope is the one that counts.
      lowestLid = room / plane.y;
      column.topNormalY = plane.y;
    }
  }
  column.top = std::min(column.top, lowestLid);
  return column.bottom <= column.top ? std::optional(column) : std::nullopt;
}

// Recast's own way draws only the surfaces, and would find a floor to walk on inside every large box.
void Fill(rcContext& context, rcHeightfield& field, const Solid& solid, const NavOptions& options) {
  const Vec2 origin(field.bmin[0], field.bmin[2]);
  const auto cellAt = [&](Vec3 point) {
    return glm::ivec2(glm::floor((Vec2(point.x, point.z) - origin) / field.cs));
  };
  const auto levelAt = [&](float y) {
    return std::clamp((y - field.bmin[1]) / kCellHeight, 0.0f, RC_SPAN_MAX_HEIGHT - 1.0f);
  };
  // Pulled in by a hair, so that a face right on a cell's edge does not fill the next cell. A
  // solid outside of the field gives first > last, and nothing is drawn.
  const glm::ivec2 first =
      glm::max(cellAt(glm::max(solid.bounds.min, options.bounds.min) + kRounding / 4), 0);
  const glm::ivec2 last =
      glm::min(cellAt(glm::min(solid.bounds.max, options.bounds.max) - kRounding / 4), field.width - 1);
  const float levelNormalY = std::cos(glm::radians(options.slopeLimit)) - kRounding;
  for (int z = first.y; z <= last.y; ++z) {
    for (int x = first.x; x <= last.x; ++x) {
      const auto column = ColumnOf(solid, origin + (Vec2(x, z) + 0.5f) * field.cs, field.cs / 2);
      if (!column) continue;
      // The rounding keeps a top that lies on a level from being lifted to the next: 1 above the
      // field's bottom gives 39.96, so 40. The top is at least 1 and the bottom lies below it, so
      // that even a flat solid fills one level.
      const auto top =
          static_cast<unsigned short>(std::max(std::ceil(levelAt(column->top - kRounding)), 1.0f));
      const auto bottom = static_cast<unsigned short>(std::min(levelAt(column->bottom), top - 1.0f));
      // What is too steep, or has its top outside of the bounds' heights, is still drawn, as an
      // obstacle.
      const bool isGround = column->topNormalY >= levelNormalY && column->top >= options.bounds.min.y &&
                            column->top <= options.bounds.max.y;
      rcAddSpan(&context, field, x, z, bottom, top, isGround ? RC_WALKABLE_AREA : RC_NULL_AREA, 1);
    }
  }
}

/// Finds the cells on which the agent has room to stand.
bool FindGround(rcContext& context, rcHeightfield& field, const NavOptions& options,
                rcCompactHeightfield& ground) {
  // The rounding keeps float error from costing a level: 1.8 gives 71.96, so 72 levels, and a step
  // of 0.3 gives 12.04, so 12.
  const int height = static_cast<int>(std::ceil((options.agentHeight - kRounding) / kCellHeight));
  const int climb = static_cast<int>((options.stepHeight + kRounding) / kCellHeight);
  // This one makes low obstacles walkable when they can be stepped onto, so the check for headroom
  // has to come after it, or they would escape that check.
  rcFilterLowHangingWalkableObstacles(&context, climb, field);
  rcFilterWalkableLowHeightSpans(&context, height, field);
  return rcBuildCompactHeightfield(&context, height, climb, field, ground) &&
         rcErodeWalkableArea(&context, kRadiusCells, ground);
}

BakedTile Pack(TileIndex tile, rcPolyMesh& mesh, const rcPolyMeshDetail& detail, const NavOptions& options) {
  // Detour walks only on polygons that have a flag.
  std::fill_n(mesh.flags, mesh.npolys, 1);
  dtNavMeshCreateParams source{.verts = mesh.verts,
                               .vertCount = mesh.nverts,
                               .polys = mesh.polys,
                               .polyFlags = mesh.flags,
                               .polyAreas = mesh.areas,
                               .polyCount = mesh.npolys,
                               .nvp = mesh.nvp,
                               .detailMeshes = detail.meshes,
                               .detailVerts = detail.verts,
                               .detailVertsCount = detail.nverts,
                               .detailTris = detail.tris,
                               .detailTriCount = detail.ntris,
                               .tileX = tile.x,
                               .tileY = tile.y,
                               .walkableHeight = options.agentHeight,
                               .walkableRadius = options.agentRadius,
                               .walkableClimb = options.stepHeight,
                               .cs = mesh.cs,
                               .ch = mesh.ch};
  // The mesh's bounds no longer include the border, which rcBuildContours has taken off.
  rcVcopy(source.bmin, mesh.bmin);
  rcVcopy(source.bmax, mesh.bmax);
  BakedTile baked;
  unsigned char* bytes = nullptr;
  // Detour copies everything into one block from dtAlloc, which the dtFree of BakedTile matches,
  // so the Recast meshes may go afterwards.
  if (dtCreateNavMeshData(&source, &bytes, &baked.size)) baked.bytes.reset(bytes);
  return baked;
}

}  // namespace

TileBaker::TileBaker(const NavOptions& options)
    : options(options), cellSize(options.agentRadius / kCellsToRadius) {}

float TileBaker::TileSize() const { return kTileCells * cellSize; }

float TileBaker::Border() const { return kBorderCells * cellSize; }

Bounds TileBaker::BoundsOf(TileIndex tile) const {
  // Counted from the same corner as the mesh layout in NavTiles, or tiles would not meet. From 0
  // with cells of 0.08, tile 2 starts at 15.36 and its bounds run from 14.88 to 23.52.
  const Vec2 corner = Vec2(options.bounds.min.x, options.bounds.min.z) + Vec2(tile) * TileSize();
  const Vec2 low = corner - Border();
  const Vec2 high = corner + TileSize() + Border();
  // Heights count from a whole metre, so that a floor at a round height lies right on a level.
  return {{low.x, std::floor(options.bounds.min.y) - 1, low.y},
          {high.x, options.bounds.max.y + options.agentHeight, high.y}};
}

BakedTile TileBaker::Bake(TileIndex tile, std::span<const Solid> solids) const {
  constexpr int kCells = kTileCells + 2 * kBorderCells;
  rcContext context(false);
  const Bounds bounds = BoundsOf(tile);
  const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
  if (solids.empty() || !rcCreateHeightfield(&context, *field, kCells, kCells, &bounds.min.x, &bounds.max.x,
                                             cellSize, kCellHeight)) {
    return {};
  }
  for (const Solid& solid : solids) Fill(context, *field, solid, options);

  const auto ground = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
  const auto mesh = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  const auto detail = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  // Each stage needs the one before it, so the first failure ends the chain. The border size given
  // to the regions carries on to the polygon mesh, where edges on the tile's sides become the
  // links that ListMissingBeside reads. A tile with no outlines stops before any polygons are
  // built.
  const bool hasGround =
      FindGround(context, *field, options, *ground) &&
      rcBuildRegionsMonotone(&context, *ground, kBorderCells, kSmallestIslandCells, kMergedRegionCells) &&
      rcBuildContours(&context, *ground, kOutlineErrorCells, 0, *outlines) && outlines->nconts > 0 &&
      rcBuildPolyMesh(&context, *outlines, kMostPolygonCorners, *mesh) &&
      rcBuildPolyMeshDetail(&context, *mesh, *ground, kHeightSampleCells * cellSize, kHeightError, *detail);
  return hasGround ? Pack(tile, *mesh, *detail, options) : BakedTile{};
}

}  // namespace engine
