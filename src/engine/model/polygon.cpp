/*
 * Measures, triangulates and insets polygons. Triangulating puts the points of all polygons into
 * one list and works on loops of indices into it, turned so that the filled side lies to the left.
 * Each hole is spliced into the outline by a cut there and back, which leaves a single loop, and
 * corners are clipped from that until fewer than three remain.
 */
#include "engine/model/polygon.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

/// Indices of points, with the filled side to the left.
using Loop = std::vector<std::uint32_t>;

/// Positive when the way from a over b to c bends left.
double Bend(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
  // This is twice the triangle's signed area, worked out in doubles: (0, 0), (1, 0), (1, 1) gives
  // 1.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Joins each hole to the outline by a cut, then clips off one corner after another.
class EarClipper {
 public:
  // Keeps a reference to the points, which must outlive the clipper.
  EarClipper(const std::vector<Vec2>& points, Loop outline) : points(points), loop(std::move(outline)) {}

  void CutTo(std::vector<Loop> holes) {
    const auto x = [&](std::uint32_t index) { return points[index].x; };
    for (Loop& hole : holes) std::ranges::rotate(hole, std::ranges::max_element(hole, {}, x));
    // From right to left, so that a cut to the right never meets a hole that is still loose.
    std::ranges::sort(holes, std::greater{}, [&](const Loop& hole) { return x(hole.front()); });
    for (Loop& hole : holes) {
      const std::size_t landing = NearestInSight(points[hole.front()]);
      hole.push_back(hole.front());
      hole.push_back(loop[landing]);
      // With a hole 4 5 6 that lands on corner 1, the loop 0 1 2 becomes 0 1 4 5 6 4 1 2.
      loop.insert(loop.begin() + static_cast<std::ptrdiff_t>(landing) + 1, hole.begin(), hole.end());
    }
  }

  std::vector<std::uint32_t> Clip() {
    std::vector<std::uint32_t> triangles;
    for (std::size_t i = 0, tried = 0; loop.size() >= 3; i %= loop.size()) {
      // A line that crosses itself may have no ear left; it loses a corner all the same.
      if (!IsEar(i) && ++tried <= loop.size()) {
        ++i;
        continue;
      }
      if (Bend(Before(i), At(i), At(i + 1)) > 0)
        triangles.insert(triangles.end(), {Index(i + loop.size() - 1), Index(i), Index(i + 1)});
      loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(i));
      tried = 0;
    }
    return triangles;
  }

 private:
  std::uint32_t Index(std::size_t i) const { return loop[i % loop.size()]; }
  Vec2 At(std::size_t i) const { return points[Index(i)]; }
  Vec2 Before(std::size_t i) const { return At(i + loop.size() - 1); }

  bool IsEar(std::size_t i) const {
    const Vec2 a = Before(i), b = At(i), c = At(i + 1);
    // Corners that coincide enclose nothing, so they go without a triangle.
    if (a == b || b == c || a == c) return true;
    // Cuts name points twice, so a point that equals a corner of the triangle does not block it;
    // any other on its edge does.
    return Bend(a, b, c) > 0 && std::ranges::none_of(loop, [&](std::uint32_t index) {
             const Vec2 p = points[index];
             return Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0 && p != a && p != b &&
                    p != c;
           });
  }

  bool Sees(std::size_t corner, Vec2 point) const {
    const Vec2 eye = At(corner);
    // The point must lie in the wedge that the loop fills at this corner. That also picks between
    // the entries that one point has after a cut, as each opens to its own side.
    const bool leftOfEntry = Bend(Before(corner), eye, point) > 0;
    const bool leftOfExit = Bend(eye, At(corner + 1), point) > 0;
    const bool isConvex = Bend(Before(corner), eye, At(corner + 1)) > 0;
    if (isConvex ? !(leftOfEntry && leftOfExit) : !(leftOfEntry || leftOfExit)) return false;
    for (std::size_t i = 0; i < loop.size(); ++i) {
      const Vec2 from = At(i), to = At(i + 1);
      // A corner right on the line of sight blocks it; the test for crossing edges below would
      // miss it, as its product is 0.
      if (Bend(eye, point, from) == 0 && glm::dot(eye - from, point - from) < 0) return false;
      if (Bend(eye, point, from) * Bend(eye, point, to) < 0 &&
          Bend(from, to, eye) * Bend(from, to, point) < 0)
        return false;
    }
    return true;
  }

  std::size_t NearestInSight(Vec2 point) const {
    // Stays 0 when no corner to the right is in sight.
    std::size_t nearest = 0;
    float shortest = INFINITY;
    for (std::size_t i = 0; i < loop.size(); ++i) {
      const float distance = glm::distance(At(i), point);
      if (At(i).x <= point.x || distance >= shortest || !Sees(i, point)) continue;
      nearest = i;
      shortest = distance;
    }
    return nearest;
  }

  const std::vector<Vec2>& points;
  Loop loop;
};

}  // namespace

float SignedArea(const Polygon& polygon) {
  double twice = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) twice += Bend(polygon[0], polygon[i - 1], polygon[i]);
  return static_cast<float>(twice / 2);
}

std::vector<std::uint32_t> Triangulate(std::span<const Polygon> polygons) {
  std::vector<Vec2> points;
  std::vector<Loop> loops;
  for (const Polygon& polygon : polygons) {
    const bool isOutline = loops.empty();
    Loop& loop = loops.emplace_back(polygon.size());
    // Counted from the points so far, so this must precede their insertion. Only indices are
    // reversed below; the points keep the caller's order.
    std::iota(loop.begin(), loop.end(), points.size());
    if ((SignedArea(polygon) > 0) != isOutline) std::ranges::reverse(loop);
    points.insert(points.end(), polygon.begin(), polygon.end());
  }
  EarClipper clipper(points, loops.front());
  clipper.CutTo({loops.begin() + 1, loops.end()});
  return clipper.Clip();
}

Polygon Inset(const Polygon& polygon, float distance) {
  constexpr float kSharpestMitre = 0.25f;
  const auto leftOf = [](Vec2 edge) { return Normalized(Vec2(-edge.y, edge.x)); };
  Polygon inset;
  for (std::size_t i = 0, count = polygon.size(); i < count; ++i) {
    const Vec2 entry = leftOf(polygon[i] - polygon[(i + count - 1) % count]);
    const Vec2 exit = leftOf(polygon[(i + 1) % count] - polygon[i]);
    // A square corner moves by the distance along both of its edges, as the divisor is 1. Sharper
    // ones move further, but the floor of 0.25 holds that to about 2.8 times the distance.
    inset.push_back(polygon[i] +
                    (entry + exit) * distance / std::max(1 + glm::dot(entry, exit), kSharpestMitre));
  }
  return inset;
}

}  // namespace engine
