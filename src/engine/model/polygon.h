#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A closed line that does not cross itself.
using Polygon = std::vector<Vec2>;

/// Positive when the points run from X toward Y.
float SignedArea(const Polygon& polygon);

/// Fills the first polygon, but for the holes that follow it, with triangles that run from X toward Y.
/// The indices count through all of the polygons' points.
std::vector<std::uint32_t> Triangulate(std::span<const Polygon> polygons);

/// The polygon with every edge moved to its left, which is inward when its area is positive.
Polygon Inset(const Polygon& polygon, float distance);

/// The path with each corner replaced by a curve that starts this far before it.
template <class Point>
std::vector<Point> RoundCorners(const std::vector<Point>& path, float reach, bool isClosed) {
  if (reach <= 0) return path;
  std::vector<Point> rounded;
  for (std::size_t i = 0, count = path.size(); i < count; ++i) {
    const Point corner = path[i];
    if (!isClosed && (i == 0 || i + 1 == count)) {
      rounded.push_back(corner);
      continue;
    }
    const auto toward = [&](Point next) {
      return glm::mix(corner, next, glm::min(reach / glm::distance(corner, next), 0.49f));
    };
    const Point start = toward(path[(i + count - 1) % count]), end = toward(path[(i + 1) % count]);
    for (const float t : {0.0f, 0.33f, 0.67f, 1.0f})
      rounded.push_back(glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t));
  }
  return rounded;
}

}  // namespace engine
