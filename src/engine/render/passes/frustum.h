/*
 * Tests boxes against six planes taken from a camera's matrix, and measures how far a point is
 * from a box.
 */
#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

/// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
      // Clip space holds a point where -w <= x <= w, so w + x and w - x are planes facing inward.
      // They stay unnormalized, which is enough for the sign test in `Touches`.
      planes[axis * 2] = rows[3] + rows[axis];
      planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
  }

  /// `extent` is half of the box's size.
  bool Touches(Vec3 center, Vec3 extent) const {
    for (const Vec4& plane : planes) {
      // The second term moves the test to the box's corner farthest along the plane's normal; if
      // even that is behind, the whole box is.
      if (glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), extent) + plane.w < 0) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> planes;
};

inline float DistanceToBox(Vec3 point, Vec3 center, Vec3 extent) {
  return glm::length(glm::max(glm::abs(point - center) - extent, 0.0f));
}

}  // namespace engine
