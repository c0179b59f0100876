#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/physics/collider.h"
#include "engine/render/studio.h"

namespace engine {

/// A compiled model, or one object of it: all that its copies share.
struct Blueprint {
  /// What is left open follows the object above.
  struct Drawing {
    std::optional<float> range;
    std::optional<bool> castsShadow;
    std::optional<bool> isDetail;
  };

  /// Gives the object its meshes, colliders and children, and then all of them their components.
  void BuildOnto(Object& object) const;

  /// Those of its whole tree that show from the start.
  std::vector<PlacedMesh> ShownMeshes(const Mat4& placement = Mat4(1)) const;
  Bounds GetBounds() const;

  std::string name;
  std::string tag;
  std::optional<Layer> layer;
  bool isHidden = false;
  Pose pose;
  Vec3 scale{1};
  Drawing drawing;
  bool hasContactShade = false;
  Vec3 pictureTurn;

  /// The model that this object is a copy of. The rest comes on top of it.
  std::shared_ptr<const Blueprint> model;
  std::vector<std::shared_ptr<const Mesh>> meshes;
  ColliderPieces solids;
  ColliderPieces triggers;
  std::vector<DataNode> components;
  std::vector<Blueprint> children;
};

}  // namespace engine
