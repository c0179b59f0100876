/*
 * Builds the meshes of a level's floor, walls and goal out of flat quads, a cell (x, y) covering
 * the unit square from (x, y) to (x + 1, y + 1). Both builders append through AddQuad, and
 * overlapping quads are layered by depth: a smaller z is nearer to the camera, so details sit a
 * little below the depth of what they cover. Neighbours are looked up with IsWall, which counts
 * everything outside the grid as wall, so the border needs no case of its own.
 */
#include "games/darksuls/tiles.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace games {
namespace {

using engine::Mesh;
using engine::Pattern;
using Rgb = std::array<std::uint8_t, 3>;

constexpr Rgb kFloor{34, 31, 43};
constexpr Rgb kFloorShadow{16, 14, 21};
constexpr Rgb kWallFace{50, 42, 56};
constexpr Rgb kWallCap{70, 64, 86};
constexpr Rgb kWallEdge{122, 114, 142};
constexpr Rgb kGoalRim{120, 84, 230};
constexpr Rgb kGoalInside{196, 170, 255};
constexpr Rgb kGoalCore{255, 244, 214};

/// Shades a colour by a share, as worn stones differ one from the next.
Rgb Shaded(Rgb color, float factor) {
  Rgb shaded;
  for (std::size_t i = 0; i < color.size(); ++i) {
    // The clamp keeps a brightened channel within a byte, and the cast drops the fraction: 34 *
    // 0.88 = 29.92 gives 29.
    shaded[i] = static_cast<std::uint8_t>(std::clamp(color[i] * factor, 0.0f, 255.0f));
  }
  return shaded;
}

/// A number from 0 to 1 for a cell, the same every time.
float Speckle(int x, int y) {
  unsigned hash = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
  hash ^= hash >> 13, hash *= 0x5bd1e995u, hash ^= hash >> 15;
  return static_cast<float>(hash % 1000) / 999.0f;
}

/// A rectangle facing the camera, at a depth, lit by nothing but its own colour.
void AddQuad(Mesh& mesh, Vec2 min, Vec2 max, float depth, Rgb color, Pattern pattern = Pattern::none,
             float patternSize = 1) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  // The indices below rely on this order, lower left, upper left, upper right, lower right, to cut
  // the quad into two triangles along the diagonal from min to max.
  const Vec2 corners[] = {min, {min.x, max.y}, max, {max.x, min.y}};
  for (const Vec2& corner : corners) {
    engine::Vertex& vertex = mesh.vertices.emplace_back();
    vertex.position = {corner, depth};
    vertex.normal = {0, 0, -1};
    // Taken from the position in the level, not within the quad, so a pattern runs on across
    // neighbouring cells. A size of 0.5 makes uv grow by 2 over one cell.
    vertex.uv = corner / patternSize;
    vertex.color = {color[0], color[1], color[2], 255};
    vertex.pattern = pattern;
    vertex.glow = 255;
    mesh.bounds.Include(vertex.position);
  }
  for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.solid.push_back(first + corner);
}

}  // namespace

std::shared_ptr<const engine::Mesh> FloorAndWalls(const DarkSulsLevel& level) {
  auto mesh = std::make_shared<Mesh>();
  constexpr float kEdge = 0.07f;
  constexpr float kFace = 0.3f;  // the share of a wall cell that its front takes, where floor lies below it
  constexpr float kShadow = 0.22f;
  for (int y = 0; y < level.rows; ++y) {
    for (int x = 0; x < level.columns; ++x) {
      const Cell cell{x, y, 0};
      const Vec2 min(x, y);
      const Vec2 max = min + Vec2(1);
      const float wear = 0.88f + 0.24f * Speckle(x, y);
      if (!level.IsWall(cell)) {
        AddQuad(*mesh, min, max, 0, Shaded(kFloor, wear), Pattern::paving, 1);
        if (level.IsWall(cell + Cell(0, 1, 0))) {
          AddQuad(*mesh, {min.x, max.y - kShadow}, max, -0.001f, kFloorShadow);
        }
        continue;
      }
      const bool faceShows = !level.IsWall(cell + Cell(0, -1, 0));
      // A wall at y = 4 with floor below it shows its front from 4 to 4.3 and its cap from 4.3 to
      // 5; otherwise the cap fills the cell.
      const float capBottom = faceShows ? min.y + kFace : min.y;
      if (faceShows)
        AddQuad(*mesh, min, {max.x, capBottom}, kWallTop, Shaded(kWallFace, wear), Pattern::brick, 0.5f);
      AddQuad(*mesh, {min.x, capBottom}, max, kWallTop, Shaded(kWallCap, wear), Pattern::concrete, 1);
      // The rims of the cap toward the floor catch the light.
      const float rim = kWallTop - 0.001f;
      if (faceShows) AddQuad(*mesh, {min.x, capBottom}, {max.x, capBottom + kEdge}, rim, kWallEdge);
      if (!level.IsWall(cell + Cell(0, 1, 0))) AddQuad(*mesh, {min.x, max.y - kEdge}, max, rim, kWallEdge);
      // The side rims start at capBottom to stay off the front. Where rims cross at a corner they
      // share depth and colour, so their order doesn't matter.
      if (!level.IsWall(cell + Cell(-1, 0, 0)))
        AddQuad(*mesh, {min.x, capBottom}, {min.x + kEdge, max.y}, rim, kWallEdge);
      if (!level.IsWall(cell + Cell(1, 0, 0)))
        AddQuad(*mesh, {max.x - kEdge, capBottom}, {max.x, max.y}, rim, kWallEdge);
    }
  }
  return mesh;
}

std::shared_ptr<const engine::Mesh> GoalTiles(const DarkSulsLevel& level) {
  auto mesh = std::make_shared<Mesh>();
  for (const Cell& cell : level.goal) {
    const Vec2 min(cell.x, cell.y);
    // Three centred squares, 0.92, 0.68 and 0.28 wide, each 0.001 nearer than the last. They start
    // at -0.002 to lie over the floor's shadow strip at -0.001.
    AddQuad(*mesh, min + Vec2(0.04f), min + Vec2(0.96f), -0.002f, kGoalRim);
    AddQuad(*mesh, min + Vec2(0.16f), min + Vec2(0.84f), -0.003f, kGoalInside, Pattern::tile, 0.34f);
    AddQuad(*mesh, min + Vec2(0.36f), min + Vec2(0.64f), -0.004f, kGoalCore);
  }
  return mesh;
}

}  // namespace games
