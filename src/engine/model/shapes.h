#pragma once

#include <string_view>

#include "engine/data/data_node.h"
#include "engine/model/polyhedron.h"

namespace engine {

/// An element that stands for one shape, such as `<box>`.
struct ShapeKind {
  static const ShapeKind* Find(std::string_view name);

  std::string_view name;
  /// A share below 1 gives a simpler copy of a round shape, with that share of its sides.
  Polyhedron (*read)(const DataNode& node, float share);
  /// Lettering never collides, and reads the right way round in a mirrored copy too.
  bool isLettering = false;
  /// It has sides, and so simpler copies with fewer of them.
  bool isRound = false;
};

/// Reads a length that must be above 0.
float ReadLength(const DataNode& node, std::string_view name);
float ReadLength(const DataNode& node, std::string_view name, float fallback);

/// Reads a Vec2 or a Vec3 of such lengths.
template <class Size>
Size ReadSize(const DataNode& node, std::string_view name = "size") {
  const auto size = node.Get<Size>(name);
  if (glm::any(glm::lessThanEqual(size, Size(0)))) node.Fail(name, "must be above 0");
  return size;
}

/// The turn that makes a flat shape look where its `facing` says, from looking to the front.
Quat ReadFacing(const DataNode& node, Vec3 fallback);

}  // namespace engine
