/*
 * Builds up a shape's faces as fans of triangles over shared points, with bands of faces between
 * rings, and turns or measures the result.
 */
#include "engine/model/polyhedron.h"

namespace engine {

std::uint32_t Polyhedron::AddPoint(Vec3 point) {
  points.push_back(point);
  return static_cast<std::uint32_t>(points.size() - 1);
}

void Polyhedron::AddFace(std::span<const std::uint32_t> corners) {
  for (std::size_t i = 2; i < corners.size(); ++i) {
    const std::uint32_t a = corners[0], b = corners[i - 1], c = corners[i];
    // Where a band narrows to one point, its four-cornered faces lose one triangle here and keep
    // the other.
    if (a != b && b != c && c != a) triangles.insert(triangles.end(), {a, b, c});
  }
  EndFace();
}

// The second ring needs at least as many points as the first, whose indices it is read by.
void Polyhedron::AddBand(const Ring& from, const Ring& to) {
  for (std::size_t i = 0; i < from.size(); ++i) {
    const std::size_t next = (i + 1) % from.size();
    AddFace({from[i], from[next], to[next], to[i]});
  }
}

void Polyhedron::Turn(Quat rotation) {
  const Mat4 matrix = glm::mat4_cast(rotation);
  for (Vec3& point : points) point = matrix * Vec4(point, 1);
  for (Bounds& box : boxes) box = box.Transformed(matrix);
}

Bounds Polyhedron::GetBounds() const {
  Bounds bounds;
  for (const Vec3& point : points) bounds.Include(point);
  return bounds;
}

}  // namespace engine
