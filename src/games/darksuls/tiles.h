#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "games/darksuls/levels.h"

namespace games {

/// How deep the parts of a level lie before the floor, toward the camera, which looks along +Z.
inline constexpr float kWallTop = -0.4f;
inline constexpr float kThingDepth = -0.2f;

/// A level's floor and walls as one mesh: worn stone slabs, and walls of dark brick whose caps catch the
/// light at their edges and cast a shadow on the floor below them. Cell (x, y) spans x to x + 1 and y to y
/// + 1.
std::shared_ptr<const engine::Mesh> FloorAndWalls(const DarkSulsLevel& level);

/// The goal's cells as one mesh: a glowing gate on each.
std::shared_ptr<const engine::Mesh> GoalTiles(const DarkSulsLevel& level);

}  // namespace games
