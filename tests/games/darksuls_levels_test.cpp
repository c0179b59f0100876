#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/data_files.h"
#include "games/darksuls/levels.h"

namespace games {
namespace {

using testing::HasSubstr;

// The player's square and a guard each take 0.6 of a cell, and a player steering by a thumb keeps its square
// within 0.15 of the line it means; a square that is that far from a guard along either axis is safe.
constexpr float kReach = 0.6f + 0.15f;
constexpr float kFrame = 1.0f / 60;
// The square's top speed is 1.6 cells a second, a little less once its body's damping has taken its share in
// each step: the search gives it 42 frames for a cell, 1.43 cells a second.
constexpr int kFramesToMove = 42;
constexpr int kFramesToWait = 6;
constexpr int kLongestLeg = 60 * 60;

/// Where every guard of a level is, frame by frame, as the game walks them.
class Guards {
 public:
  explicit Guards(const DarkSulsLevel& level) : columns(level.columns), near(level.columns * level.rows) {
    for (const DarkSulsPath& path : level.paths) {
      for (const DarkSulsPath::Runner& runner : path.enemies) {
        // Only a guard whose path comes within two cells can touch the square in a cell.
        for (int y = 0; y < level.rows; ++y) {
          for (int x = 0; x < level.columns; ++x) {
            bool close = false;
            for (int dy = -2; dy <= 2; ++dy) {
              for (int dx = -2; dx <= 2; ++dx) close = close || path.Has({x + dx, y + dy, 0});
            }
            if (close) near[y * columns + x].push_back(walks.size());
          }
        }
        walks.emplace_back(path, runner.cell, runner.startDirection);
      }
    }
  }

  const std::vector<std::size_t>& Near(Cell cell) const { return near[cell.y * columns + cell.x]; }

  const std::vector<Vec2>& At(int frame) {
    while (static_cast<int>(frames.size()) <= frame) {
      std::vector<Vec2>& places = frames.emplace_back();
      for (PathWalk& walk : walks) {
        if (frames.size() > 1) walk.Advance(kFrame);
        places.push_back(walk.Place());
      }
    }
    return frames[frame];
  }

 private:
  int columns;
  std::vector<std::vector<std::size_t>> near;
  std::vector<PathWalk> walks;
  std::vector<std::vector<Vec2>> frames;
};

/// Whether the square can go from one cell's middle to the other's, starting at a frame, untouched.
bool IsSafe(Guards& guards, Cell from, Cell to, int start, int frames) {
  const std::vector<std::size_t>& near = guards.Near(from);
  if (near.empty()) return true;
  for (int f = 0; f <= frames; ++f) {
    const Vec2 square = glm::mix(Vec2(from), Vec2(to), static_cast<float>(f) / frames);
    const std::vector<Vec2>& places = guards.At(start + f);
    for (const std::size_t guard : near) {
      if (std::abs(square.x - places[guard].x) < kReach && std::abs(square.y - places[guard].y) < kReach)
        return false;
    }
  }
  return true;
}

struct Arrival {
  Cell cell;
  int frame = 0;
};

/// The earliest moments at which the square reaches the targets from where it stands, waiting or going a cell
/// at a time: a search over cells and time.
std::vector<Arrival> Reach(const DarkSulsLevel& level, Guards& guards, Arrival from,
                           const std::vector<Cell>& targets) {
  constexpr std::size_t kChoices = 4;
  const int columns = level.columns;
  const auto index = [columns](Cell cell) { return cell.y * columns + cell.x; };
  const int slots = kLongestLeg / kFramesToWait;
  std::vector<std::vector<bool>> seen(slots + 1, std::vector<bool>(level.columns * level.rows));
  std::vector<std::vector<Cell>> due(slots + kFramesToMove / kFramesToWait + 1);
  std::vector<Arrival> arrivals;
  due[0].push_back(from.cell);
  const Cell steps[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  for (int slot = 0; slot <= slots && arrivals.size() < kChoices; ++slot) {
    for (const Cell& cell : due[slot]) {
      if (seen[slot][index(cell)]) continue;
      seen[slot][index(cell)] = true;
      const int frame = from.frame + slot * kFramesToWait;
      if (std::find(targets.begin(), targets.end(), cell) != targets.end()) {
        // A coin taken just before a guard comes by may leave no way out: others are tried after it.
        const bool again = std::any_of(arrivals.begin(), arrivals.end(), [&](const Arrival& other) {
          return other.cell == cell && frame - other.frame < 60;
        });
        if (!again) arrivals.push_back({cell, frame});
      }
      if (IsSafe(guards, cell, cell, frame, kFramesToWait)) due[slot + 1].push_back(cell);
      for (const Cell& step : steps) {
        const Cell next = cell + step;
        if (!level.IsWall(next) && IsSafe(guards, cell, next, frame, kFramesToMove)) {
          due[slot + kFramesToMove / kFramesToWait].push_back(next);
        }
      }
    }
  }
  return arrivals;
}

/// Takes the coins one after the other, the earliest first, and then goes to the gate; where that leads
/// nowhere, the next choice. The frame at which it is done, or none.
std::optional<int> Finish(const DarkSulsLevel& level, Guards& guards, Arrival at, std::vector<Cell> coins,
                          int& budget) {
  if (--budget < 0) return std::nullopt;
  if (coins.empty()) {
    const std::vector<Arrival> gate = Reach(level, guards, at, level.goal);
    return gate.empty() ? std::nullopt : std::optional(gate.front().frame);
  }
  for (const Arrival& next : Reach(level, guards, at, coins)) {
    std::vector<Cell> left = coins;
    left.erase(std::find(left.begin(), left.end(), next.cell));
    if (const std::optional<int> done = Finish(level, guards, next, std::move(left), budget)) return done;
  }
  return std::nullopt;
}

TEST(DarkSulsLevelsTest, EveryLevelCanBeFinishedPastItsGuards) {
  const std::vector<DarkSulsLevel> levels =
      ReadDarkSulsLevels(engine::LoadData("tuning/darksuls_levels.xml"));
  ASSERT_EQ(levels.size(), kDarkSulsLevelCount);
  for (std::size_t n = 0; n < levels.size(); ++n) {
    Guards guards(levels[n]);
    int budget = 100;
    const std::optional<int> done = Finish(levels[n], guards, {levels[n].start, 0}, levels[n].coins, budget);
    EXPECT_TRUE(done) << "level " << n;
  }
}

TEST(DarkSulsLevelsTest, AGuardTurnsAsItsPathDoes) {
  // . o .
  // o o o
  // . o .   and a dead end at the right of the middle row
  const auto path = [](std::vector<Cell> cells) {
    DarkSulsPath made;
    made.columns = made.rows = 5;
    made.cells.assign(25, false);
    for (const Cell& cell : cells) made.cells[cell.y * 5 + cell.x] = true;
    return made;
  };
  const DarkSulsPath cross = path({{1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {2, 1, 0}, {2, 3, 0}});
  const DarkSulsPath tee = path({{1, 2, 0}, {2, 2, 0}, {2, 1, 0}, {2, 3, 0}});
  const DarkSulsPath line = path({{1, 2, 0}, {2, 2, 0}});
  struct Case {
    const DarkSulsPath* path;
    Cell from;
    MoveDirection going;
    Cell next;
    MoveDirection after;
  };
  const Case cases[] = {
      {&cross, {2, 2, 0}, MoveDirection::moveRight, {3, 2, 0}, MoveDirection::moveRight},  // straight on
      {&tee, {2, 2, 0}, MoveDirection::moveRight, {2, 3, 0}, MoveDirection::moveUp},     // sideways: up first
      {&tee, {2, 3, 0}, MoveDirection::moveUp, {2, 2, 0}, MoveDirection::moveDown},      // dead end: back
      {&line, {2, 2, 0}, MoveDirection::moveRight, {1, 2, 0}, MoveDirection::moveLeft},  // dead end: back
      {&tee, {2, 2, 0}, MoveDirection::moveDown, {2, 1, 0}, MoveDirection::moveDown},
      {&tee, {2, 1, 0}, MoveDirection::moveDown, {2, 2, 0}, MoveDirection::moveUp},
  };
  for (const Case& test : cases) {
    MoveDirection direction = test.going;
    EXPECT_EQ(NextCell(*test.path, test.from, direction), test.next);
    EXPECT_EQ(direction, test.after);
  }
  // Going up or down into a cross-piece with no way on, it turns left first, then right.
  const DarkSulsPath bar = path({{1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {2, 1, 0}});
  MoveDirection up = MoveDirection::moveUp;
  EXPECT_EQ(NextCell(bar, {2, 2, 0}, up), Cell(1, 2, 0));
  EXPECT_EQ(up, MoveDirection::moveLeft);
  const DarkSulsPath rightOnly = path({{2, 2, 0}, {3, 2, 0}, {2, 1, 0}});
  MoveDirection stillUp = MoveDirection::moveUp;
  EXPECT_EQ(NextCell(rightOnly, {2, 2, 0}, stillUp), Cell(3, 2, 0));
}

TEST(DarkSulsLevelsTest, AStepTakesItsUnitAndTheNextStartsInTheFrameAfter) {
  DarkSulsPath line;
  line.columns = 4, line.rows = 1, line.unitDuration = 0.5f;
  line.cells = {true, true, true, true};
  PathWalk walk(line, {0, 0, 0}, MoveDirection::moveRight);
  walk.Advance(0.25f);
  EXPECT_FLOAT_EQ(walk.Place().x, 0.5f);
  walk.Advance(0.25f);
  EXPECT_FLOAT_EQ(walk.Place().x, 1);
  EXPECT_EQ(walk.to, Cell(1, 0, 0));  // exactly one unit is not past it
  walk.Advance(0.01f);
  EXPECT_EQ(walk.from, Cell(1, 0, 0));
  EXPECT_EQ(walk.to, Cell(2, 0, 0));
  EXPECT_FLOAT_EQ(walk.Place().x, 1);
}

std::string LoadFault(const std::string& levels) {
  try {
    ReadDarkSulsLevels(engine::ParseXml("<darksuls>" + levels + "</darksuls>", "levels.xml"));
  } catch (const engine::DataError& error) {
    return error.what();
  }
  return "";
}

TEST(DarkSulsLevelsTest, ALevelThatCannotBePlayedStopsTheLoadWithItsLine) {
  const std::string fine = "<level><map>\n#####\n#@$*#\n#####\n</map></level>";
  std::string thirty;
  for (int n = 0; n < kDarkSulsLevelCount - 1; ++n) thirty += fine;
  EXPECT_EQ(LoadFault(thirty + fine), "");
  EXPECT_THAT(LoadFault(thirty), HasSubstr("31 levels, not 30"));
  struct Case {
    std::string level;
    std::string fault;
  };
  const Case cases[] = {
      {"<level><map>\n#####\n#@$*\n#####\n</map></level>", "levels.xml:3: every row of the grid must be 5"},
      {"<level><map>\n#####\n#@$*.\n#####\n</map></level>", "levels.xml:3: the grid's border must be wall"},
      {"<level><map>\n#####\n#@x*#\n#####\n</map></level>", "levels.xml:3: 'x' is no cell"},
      {"<level><map>\n#####\n#.$*#\n#####\n</map></level>", "one start"},
      {"<level><map>\n#####\n#@.*#\n#####\n</map></level>", "a coin"},
      {"<level><map>\n#####\n#@$.#\n#####\n</map></level>", "a goal"},
      {"<level><map>\n######\n#@$*.#\n######\n</map><path>\n......\n...+6.\n......\n</path></level>", ""},
      {"<level><map>\n######\n#@$*.#\n######\n</map><path>\n......\n....+6\n......\n</path></level>",
       "levels.xml:7: an enemy's path runs into a wall"},
      {"<level><map>\n######\n#@$*.#\n######\n</map><path>\n......\n.+6...\n......\n</path></level>",
       "levels.xml:7: the player starts on an enemy's path"},
      {"<level><map>\n######\n#@$*.#\n######\n</map><path>\n......\n...+.6\n......\n</path></level>",
       "levels.xml:7: an enemy's path runs into a wall"},
      {"<level><map>\n######\n#@$*.#\n######\n</map><path>\n......\n..+.6.\n......\n</path></level>",
       "levels.xml:7: a path's cell must touch another"},
      {"<level><map>\n######\n#@$*.#\n######\n</map><path>\n......\n...++.\n......\n</path></level>",
       "a path needs an enemy"},
      {"<level><map>\n######\n#@$*.#\n######\n</map><path "
       "unit=\"0\">\n......\n...+6.\n......\n</path></level>",
       "must be above 0"},
  };
  for (const Case& test : cases) {
    const std::string fault = LoadFault(test.level + thirty);
    if (test.fault.empty()) {
      EXPECT_EQ(fault, "");
    } else {
      EXPECT_THAT(fault, HasSubstr(test.fault)) << test.level;
    }
  }
}

}  // namespace
}  // namespace games
