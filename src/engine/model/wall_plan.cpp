/*
 * Cuts a wall into a grid of cells and reads its shape off that grid. The constructor sets the
 * outer edges in `xs` and `ys`, then the openings add theirs as cuts. The mesh, the boxes and the
 * skirting all come from asking `IsFilled` about cells and their neighbours, so they agree on
 * where there is wall.
 */
#include "engine/model/wall_plan.h"

#include <algorithm>

#include "engine/model/shapes.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-3f;
// A wall's end stops just short of the far face of the wall that it meets, where it would flicker.
constexpr float kCornerGap = 0.005f;
constexpr float kSkirtingHeight = 0.1f;
constexpr float kSkirtingDepth = 0.018f;

// Keeps the edges sorted and free of slivers: between 0 and 3, a cut at 1 goes in, but one at
// 2.9995 counts as the 3.
void AddCut(std::vector<float>& cuts, float cut) {
  const auto next = std::ranges::lower_bound(cuts, cut - kTolerance);
  if (next != cuts.end() && *next > cut + kTolerance) cuts.insert(next, cut);
}

}  // namespace

WallPlan::WallPlan(const DataNode& node) : thickness(ReadLength(node, "thickness", 0.2f)) {
  const auto from = node.Get<Vec2>("from"), run = node.Get<Vec2>("to") - from;
  if (glm::length(run) < 0.01f) node.Fail("to", "is where the wall starts");
  placement = ComposeMatrix({from.x, 0, from.y}, LookRotation({-run.y, 0, run.x}));
  // X 0 stays at `from`, so the wall begins at a negative x: -0.095 for a thickness of 0.2.
  const Vec2 extend = node.Get("extend", Vec2(thickness / 2 - kCornerGap));
  xs = {-extend.x, glm::length(run) + extend.y};
  ys = {0, ReadLength(node, "height")};
  for (const DataNode& child : node.children) {
    if (child.kind == "opening") AddOpening(child);
  }
}

void WallPlan::AddOpening(const DataNode& node) {
  const auto size = ReadSize<Vec2>(node);
  const Vec2 min(node.Get<float>("along") - size.x / 2, node.Get("sill", 0.0f)), max = min + size;
  if (min.x < xs.front() - kTolerance || max.x > xs.back() + kTolerance || min.y < 0 ||
      max.y > ys.back() + kTolerance) {
    node.Fail("the opening reaches beyond its wall");
  }
  node.RejectUnreadAttributes();
  // Keeps a pointer into the data, which must outlive its use here.
  openings.push_back({&node, min, max});
  for (const Vec2& corner : {min, max}) {
    AddCut(xs, corner.x);
    AddCut(ys, corner.y);
  }
}

bool WallPlan::IsFilled(int column, int row) const {
  if (column < 0 || row < 0 || column + 1 >= std::ssize(xs) || row + 1 >= std::ssize(ys)) return false;
  // The middle is tested, not the corners, since a dropped cut may leave a cell's edge slightly
  // off the opening's.
  const Vec2 middle = Vec2(xs[column] + xs[column + 1], ys[row] + ys[row + 1]) / 2.0f;
  return std::ranges::none_of(openings, [&](const Opening& opening) {
    return glm::clamp(middle, opening.min, opening.max) == middle;
  });
}

Polyhedron WallPlan::Form() const {
  Polyhedron form{.crease = 0, .boxes = Boxes()};
  for (const float x : xs) {
    for (const float y : ys) {
      for (const float z : {-thickness / 2, thickness / 2}) form.AddPoint({x, y, z});
    }
  }
  for (int column = 0; column < std::ssize(xs); ++column) {
    for (int row = 0; row < std::ssize(ys); ++row) {
      if (IsFilled(column, row)) AddCell(form, column, row);
    }
  }
  return form;
}

void WallPlan::AddCell(Polyhedron& form, int column, int row) const {
  // Relies on the order in which `Form` adds points, back before front: with 4 `ys`, column 1 and
  // row 2 give 12, and 13 is the front point.
  const auto point = [&](int x, int y) { return static_cast<std::uint32_t>(2 * (x * std::ssize(ys) + y)); };
  const Polyhedron::Ring back = {point(column, row), point(column + 1, row), point(column + 1, row + 1),
                                 point(column, row + 1)};
  form.AddBase(back);
  form.AddFace({back[0] + 1, back[1] + 1, back[2] + 1, back[3] + 1});
  // In the order of the ring's edges: below, right, above, left.
  constexpr glm::ivec2 kNeighbours[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (int edge = 0; edge < 4; ++edge) {
    const std::uint32_t from = back[edge], to = back[(edge + 1) % 4];
    if (!IsFilled(column + kNeighbours[edge].x, row + kNeighbours[edge].y))
      form.AddFace({from, to, to + 1, from + 1});
  }
}

std::vector<Bounds> WallPlan::Boxes() const {
  std::vector<Bounds> boxes;
  for (int column = 0; column < std::ssize(xs); ++column) {
    for (int row = 0; row < std::ssize(ys); ++row) {
      if (!IsFilled(column, row)) continue;
      // Filled cells stacked in a column share one box, which its lowest cell starts, so `back()`
      // is that box. A window with wall above and below gives its column two.
      if (!IsFilled(column, row - 1)) boxes.push_back({.min = {xs[column], ys[row], -thickness / 2}});
      boxes.back().max = {xs[column + 1], ys[row + 1], thickness / 2};
    }
  }
  return boxes;
}

std::vector<Bounds> WallPlan::Skirting(float side) const {
  std::vector<Bounds> boards;
  for (int column = 0; column < std::ssize(xs); ++column) {
    if (!IsFilled(column, 0)) continue;
    // Starts a board at the wall's face after each gap; later cells only lengthen it.
    if (!IsFilled(column - 1, 0)) boards.emplace_back().Include(Vec3(xs[column], 0, side * thickness / 2));
    boards.back().Include(Vec3(xs[column + 1], kSkirtingHeight, side * (thickness / 2 + kSkirtingDepth)));
  }
  return boards;
}

}  // namespace engine
