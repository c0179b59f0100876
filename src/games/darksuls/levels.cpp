/*
 * Turns parsed level data into checked grids, and moves enemies along their paths cell by cell.
 * ReadDarkSulsLevels reads a level's map first and then its paths against that map; a broken rule
 * ends the load instead of giving back a partial level. The walking code leans on those checks:
 * NextCell doesn't test for a dead end, because a path cell with no neighbour on the path has
 * already been refused. Grids are written from the top row down but kept from the lowest row up,
 * so both readers flip the row number.
 */
#include "games/darksuls/levels.h"

#include <algorithm>
#include <string_view>

namespace games {
namespace {

bool Within(int columns, int rows, Cell cell) {
  return cell.x >= 0 && cell.y >= 0 && cell.x < columns && cell.y < rows;
}

/// The rows of a grid written between two tags, from the top, each with the line that it is on.
struct Row {
  std::string_view text;
  int line = 0;
};

// Blank lines give no row but still count as lines, so an error names the right line of the data.
// The views point into the node's content and are good only as long as it stays unchanged.
std::vector<Row> RowsOf(const engine::DataNode& node) {
  std::vector<Row> rows;
  const std::string_view content = node.content;
  int line = node.contentLine;
  std::size_t start = 0;
  while (start <= content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    std::string_view text = content.substr(start, end - start);
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first != std::string_view::npos) {
      text = text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
      rows.push_back({text, line});
    }
    ++line;
    start = end + 1;
  }
  return rows;
}

[[noreturn]] void FailAt(const engine::DataNode& node, int line, std::string_view reason) {
  const std::string file = node.place.file ? *node.place.file : "?";
  throw engine::DataError(file + ":" + std::to_string(line) + ": " + std::string(reason));
}

/// The grid's size from its rows, which must all be as long.
void Measure(const engine::DataNode& node, const std::vector<Row>& rows, int& columns, int& rowCount) {
  // This comes before front(), which needs a row. Too few columns are not refused here: with one
  // or two, every cell is border, so ReadMap fails on the border rule or for want of a start.
  if (rows.size() < 3) node.Fail("a level's grid needs three rows or more");
  columns = static_cast<int>(rows.front().text.size());
  rowCount = static_cast<int>(rows.size());
  for (const Row& row : rows) {
    if (static_cast<int>(row.text.size()) != columns) {
      FailAt(node, row.line, "every row of the grid must be " + std::to_string(columns) + " cells long");
    }
  }
}

DarkSulsLevel ReadMap(const engine::DataNode& node) {
  const std::vector<Row> rows = RowsOf(node);
  DarkSulsLevel level;
  Measure(node, rows, level.columns, level.rows);
  level.walls.assign(level.columns * level.rows, false);
  int starts = 0;
  for (int r = 0; r < level.rows; ++r) {
    const Row& row = rows[r];
    // The first written row is the highest: in a grid of 5 rows, r = 0 becomes y = 4 and r = 4
    // becomes y = 0.
    const int y = level.rows - 1 - r;
    for (int x = 0; x < level.columns; ++x) {
      const Cell cell{x, y, 0};
      const bool border = x == 0 || y == 0 || x == level.columns - 1 || y == level.rows - 1;
      const char mark = row.text[x];
      if (border && mark != '#') FailAt(node, row.line, "the grid's border must be wall (#)");
      switch (mark) {
        case '#':
          level.walls[y * level.columns + x] = true;
          break;
        case '.':
          break;
        case '$':
          level.coins.push_back(cell);
          break;
        case '*':
          level.goal.push_back(cell);
          break;
        case '@':
          level.start = cell, ++starts;
          break;
        default:
          FailAt(node, row.line,
                 std::string("'") + mark +
                     "' is no cell: # wall, . floor, $ coin, * goal, @ the player's start");
      }
    }
  }
  if (starts != 1) node.Fail("a level needs one start (@)");
  if (level.coins.empty()) node.Fail("a level needs a coin ($)");
  if (level.goal.empty()) node.Fail("a level needs a goal (*)");
  return level;
}

/// An enemy's mark is the way that it first goes, as on a keypad.
constexpr engine::Named<MoveDirection> kMarks[] = {{"4", MoveDirection::moveLeft},
                                                   {"6", MoveDirection::moveRight},
                                                   {"8", MoveDirection::moveUp},
                                                   {"2", MoveDirection::moveDown}};

DarkSulsPath ReadPath(const engine::DataNode& node, const DarkSulsLevel& level) {
  const std::vector<Row> rows = RowsOf(node);
  DarkSulsPath path;
  Measure(node, rows, path.columns, path.rows);
  if (path.columns != level.columns || path.rows != level.rows) {
    node.Fail("a path's grid must be as large as its level's map");
  }
  path.unitDuration = node.Get<float>("unit", path.unitDuration);
  // Written as a negation so that NaN fails too; PathWalk divides by this value.
  if (!(path.unitDuration > 0)) node.Fail("unit", "must be above 0");
  path.cells.assign(path.columns * path.rows, false);
  for (int r = 0; r < path.rows; ++r) {
    const Row& row = rows[r];
    const int y = path.rows - 1 - r;
    for (int x = 0; x < path.columns; ++x) {
      const Cell cell{x, y, 0};
      const char mark = row.text[x];
      if (mark == '.') continue;
      if (mark != '+') {
        const auto* runner = std::find_if(std::begin(kMarks), std::end(kMarks),
                                          [mark](const auto& named) { return named.name[0] == mark; });
        if (runner == std::end(kMarks)) {
          FailAt(node, row.line,
                 std::string("'") + mark +
                     "' is no path cell: + path, 4 6 8 2 an enemy going left, right, up or down, . none");
        }
        path.enemies.push_back({cell, runner->value});
      }
      if (level.IsWall(cell)) FailAt(node, row.line, "an enemy's path runs into a wall");
      if (cell == level.start) FailAt(node, row.line, "the player starts on an enemy's path");
      path.cells[y * path.columns + x] = true;
    }
  }
  if (path.enemies.empty()) node.Fail("a path needs an enemy (4 6 8 2)");
  // This needs its own pass, since a cell's right and lower neighbours are not yet stored while
  // the grid is being read. It refuses a lone enemy mark, such as a single '4', from which
  // NextCell would step off the path.
  for (int y = 0; y < path.rows; ++y) {
    for (int x = 0; x < path.columns; ++x) {
      const Cell cell{x, y, 0};
      if (!path.Has(cell)) continue;
      const bool joined = std::any_of(std::begin(kMarks), std::end(kMarks), [&](const auto& named) {
        return path.Has(cell + StepOf(named.value));
      });
      if (!joined)
        FailAt(node, rows[path.rows - 1 - y].line, "a path's cell must touch another of its cells");
    }
  }
  return path;
}

}  // namespace

Cell StepOf(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::moveLeft:
      return {-1, 0, 0};
    case MoveDirection::moveRight:
      return {1, 0, 0};
    case MoveDirection::moveUp:
      return {0, 1, 0};
    case MoveDirection::moveDown:
      return {0, -1, 0};
  }
  return {};
}

MoveDirection Reversed(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::moveLeft:
      return MoveDirection::moveRight;
    case MoveDirection::moveRight:
      return MoveDirection::moveLeft;
    case MoveDirection::moveUp:
      return MoveDirection::moveDown;
    case MoveDirection::moveDown:
      return MoveDirection::moveUp;
  }
  return direction;
}

// The bounds test comes first because the vector's [] checks nothing. Outside the grid there is no
// path, so callers can ask for neighbours at the edges too.
bool DarkSulsPath::Has(Cell cell) const {
  return Within(columns, rows, cell) && cells[cell.y * columns + cell.x];
}

bool DarkSulsLevel::IsWall(Cell cell) const {
  return !Within(columns, rows, cell) || walls[cell.y * columns + cell.x];
}

// Going right from (3, 2), it tries (4, 2), then (3, 3), then (3, 1), and at last returns (2, 2)
// with `direction` set to moveLeft.
Cell NextCell(const DarkSulsPath& path, Cell from, MoveDirection& direction) {
  if (path.Has(from + StepOf(direction))) return from + StepOf(direction);
  const bool sideways = direction == MoveDirection::moveLeft || direction == MoveDirection::moveRight;
  const MoveDirection first = sideways ? MoveDirection::moveUp : MoveDirection::moveLeft;
  const MoveDirection second = sideways ? MoveDirection::moveDown : MoveDirection::moveRight;
  if (path.Has(from + StepOf(first))) {
    direction = first;
  } else if (path.Has(from + StepOf(second))) {
    direction = second;
  } else {
    // The cell behind is taken untested: ahead and both sides are off the path, so for a cell that
    // passed ReadPath it is the one neighbour left.
    direction = Reversed(direction);
  }
  return from + StepOf(direction);
}

// Keeps a pointer to the path, which must outlive the walk and stay where it is. The first step
// may already turn curr_dir away from `direction`.
PathWalk::PathWalk(const DarkSulsPath& path, Cell start, MoveDirection direction)
    : path(&path), unitDuration(path.unitDuration), from(start), curr_dir(direction) {
  to = NextCell(path, from, curr_dir);
}

Vec2 PathWalk::Place() const {
  // In a step from (2, 3) to (3, 3), with 0.125 of 0.5 seconds gone, the place is (2.25, 3). The
  // cap keeps it from overshooting `to`.
  const float fraction = std::min(elapsed / unitDuration, 1.0f);
  return glm::mix(Vec2(from), Vec2(to), fraction);
}

void PathWalk::Advance(float dt) {
  elapsed += dt;
  // With steps of 0.5 seconds and frames of 0.2, elapsed reaches 0.6 in the third frame; the step
  // ends and the 0.1 left over is dropped. However long dt is, one call moves on by at most one
  // cell, so none is skipped.
  if (elapsed / unitDuration <= 1) return;
  from = to;
  to = NextCell(*path, from, curr_dir);
  elapsed = 0;
}

std::vector<DarkSulsLevel> ReadDarkSulsLevels(const engine::DataNode& node) {
  std::vector<DarkSulsLevel> levels;
  for (const engine::DataNode& child : node.children) {
    child.ExpectKind("level");
    // The map is read first, wherever it stands among the children, because ReadPath checks size,
    // walls and start against it.
    DarkSulsLevel level = ReadMap(child.Child("map"));
    for (const engine::DataNode& part : child.children) {
      if (part.kind == "path") {
        level.paths.push_back(ReadPath(part, level));
      } else if (part.kind != "map") {
        part.ExpectKind("path");
      }
    }
    child.RejectUnread();
    levels.push_back(std::move(level));
  }
  if (levels.size() != kDarkSulsLevelCount) {
    node.Fail("the puzzle needs " + std::to_string(kDarkSulsLevelCount) + " levels, not " +
              std::to_string(levels.size()));
  }
  return levels;
}

}  // namespace games
