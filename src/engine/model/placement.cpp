/*
 * Reads where an element goes into matrices, and takes a matrix apart again into pose, scale and
 * whether it mirrors or skews.
 */
#include "engine/model/placement.h"

#include <algorithm>
#include <cmath>

#include "engine/model/shapes.h"

namespace engine {

Placement::Placement(const Mat4& matrix) : isMirrored(glm::determinant(glm::mat3(matrix)) < 0) {
  // Taking the flip out first leaves axes that a rotation can stand for; a quaternion cannot
  // mirror.
  glm::mat3 axes(isMirrored ? matrix * FlipX() : matrix);
  for (int axis = 0; axis < 3; ++axis) {
    scale[axis] = glm::length(axes[axis]);
    axes[axis] /= scale[axis];
  }
  pose = {matrix[3], glm::normalize(glm::quat_cast(axes))};
  // Unit axes span a volume of 1 only when square to each other: two at 60 degrees give at most
  // 0.87. The margin allows for rounding.
  isSkewed = glm::determinant(axes) < 0.9999f;
}

Mat4 FlipX() { return ComposeMatrix({}, {}, {-1, 1, 1}); }
Mat4 Moved(Vec3 offset) { return ComposeMatrix(offset, {}); }

bool IsPlaced(const DataNode& node) {
  return std::ranges::any_of(std::array{"at", "on", "turn", "scale", "mirror"},
                             [&](const char* name) { return node.Has(name); });
}

std::vector<Mat4> ReadPlacements(const DataNode& node, const Mat4& around) {
  if (node.Has("at") && node.Has("on")) node.Fail("on", "cannot be given together with at");
  std::vector<Mat4> placements = {ComposeMatrix(node.Get(node.Has("on") ? "on" : "at", Vec3(0)),
                                                node.Has("turn") ? Euler(node.Get<Vec3>("turn")) : Quat(),
                                                node.Has("scale") ? ReadSize<Vec3>(node, "scale") : Vec3(1))};
  for (const std::string& axis : node.Get<std::vector<std::string>>("mirror", {})) {
    if (axis != "x" && axis != "y" && axis != "z") node.Fail("mirror", "may list: x y z");
    Mat4 mirror(1);
    mirror[axis[0] - 'x'] *= -1;
    // The count is taken before copies are added, so x and z give four placements: the plain one,
    // one for each axis, and one for both.
    for (std::size_t i = 0, count = placements.size(); i < count; ++i)
      placements.push_back(mirror * placements[i]);
  }
  // Last, so that the mirrors work about the origin of the space around the element.
  for (Mat4& placement : placements) placement = around * placement;
  return placements;
}

}  // namespace engine
