#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/data_node.h"

namespace games {

using engine::Vec2;
using engine::Vec3;

/// The levels of the puzzle, numbered from 0.
inline constexpr int kDarkSulsLevelCount = 31;

/// A cell of a level's grid: x to the right, y upwards from the lowest row, z always 0.
using Cell = glm::ivec3;

/// Which way an enemy steps. The numbers are those that the levels are written with.
enum class MoveDirection { moveLeft = 1, moveRight = 2, moveUp = 3, moveDown = 4 };

Cell StepOf(MoveDirection direction);
MoveDirection Reversed(MoveDirection direction);

/// The cells of one enemy path, with the enemies that run on it.
struct DarkSulsPath {
  struct Runner {
    Cell cell;
    MoveDirection startDirection = MoveDirection::moveUp;
  };

  bool Has(Cell cell) const;

  int columns = 0;
  int rows = 0;
  std::vector<bool> cells;  // row by row, from the lowest
  float unitDuration = 0.5f;
  std::vector<Runner> enemies;
};

/// One level as it is written: a grid of walls and floor with the coins, the goal and the player's start on
/// it, and the paths of its enemies.
struct DarkSulsLevel {
  bool IsWall(Cell cell) const;

  int columns = 0;
  int rows = 0;
  std::vector<bool> walls;  // row by row, from the lowest; outside the grid is wall too
  std::vector<Cell> coins;
  std::vector<Cell> goal;
  Cell start{};
  std::vector<DarkSulsPath> paths;
};

/// The one cell that an enemy steps to from `from`, going `direction`: straight on where the path goes on,
/// else it turns (up, then down, when it goes sideways; left, then right, when it goes up or down), else it
/// goes back. `direction` becomes the way of that step.
Cell NextCell(const DarkSulsPath& path, Cell from, MoveDirection& direction);

/// An enemy walking its path, step by step, as the game's frames go by: each step takes `unitDuration`, and
/// the next one starts in the first frame after it is over.
struct PathWalk {
  PathWalk(const DarkSulsPath& path, Cell start, MoveDirection direction);

  /// Where it stands, in cells: the centre of a cell is a whole number.
  Vec2 Place() const;
  void Advance(float dt);

  const DarkSulsPath* path;
  float unitDuration;  // the path's, unless the enemy has its own
  Cell from;
  Cell to;
  MoveDirection curr_dir;
  float elapsed = 0;
};

/// Reads the levels of `<darksuls>`, each a `<level>` with its `<map>` and its `<path>`s, and checks them: a
/// level that cannot be played, or a count other than `kDarkSulsLevelCount`, stops the load with its file,
/// its line and what is wrong.
std::vector<DarkSulsLevel> ReadDarkSulsLevels(const engine::DataNode& node);

}  // namespace games
