#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/data/data_node.h"

namespace engine {

/// A matrix taken apart. One that mirrors is `FlipX()` followed by the rest, which does not.
struct Placement {
  explicit Placement(const Mat4& matrix);

  Pose pose;
  Vec3 scale;
  bool isMirrored;
  /// Its axes are no longer square to each other, which pose and scale cannot tell.
  bool isSkewed;
};

Mat4 FlipX();
Mat4 Moved(Vec3 offset);

/// Whether the element says where it goes.
bool IsPlaced(const DataNode& node);

/// Where `at` or `on`, `turn` and `scale` put an element, followed by the copies that `mirror` asks for.
std::vector<Mat4> ReadPlacements(const DataNode& node, const Mat4& around);

}  // namespace engine
