#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

namespace engine {

class Body;
class DataNode;

/// A limb's `<box>`, `<sphere>` or `<capsule>`, with its `at` and `turn`.
ColliderPiece ReadLimbShape(const DataNode& node);

/// Lets a figure go limp. Each limb, a part of its tree that its animation turns, then becomes a body,
/// held by a joint to the limb that it hangs from; until then the limbs have no body and cost nothing.
class Ragdoll : public Component {
 public:
  struct Limb {
    /// The name of the part, below the figure.
    std::string part;
    /// The limb that it hangs from: none for the one that all others hang from.
    std::string hangsFrom;
    /// Relative to the part.
    ColliderPiece shape;
    float mass = 5;
    /// Where it meets the limb above, at the part's origin.
    Joint::Kind joint = Joint::Cone{};
  };

  /// From `<limb part="rightShin" hangs-from="rightThigh" mass="4" joint="hinge" axis="1 0 0" lowest="0"
  /// highest="140"><capsule radius="0.06" height="0.45" at="0 -0.2 0"/></limb>` and the like.
  static std::vector<Limb> ReadLimbs(const DataNode& node);

  /// The limbs are listed with each after the one that it hangs from.
  Ragdoll(Object& figure, std::vector<Limb> limbs);

  /// Goes limp where it stands, moving on as it moved; the limb nearest to the point takes the blow.
  void Fall(Vec3 velocity, Vec3 impulse, Vec3 point);
  /// Takes the limbs back into the figure's tree, where its animation moves them again.
  void GetUp();
  bool IsLimp() const { return isLimp; }
  /// The limbs' bodies, in the order of the list.
  const std::vector<Body*>& Bodies() const { return bodies; }

  const std::vector<Limb> limbs;

 private:
  struct Place {
    Object* parent;
    Pose pose;
  };

  void OnCreate() override;

  std::vector<Object*> parts;
  std::vector<Place> places;  // where each part belongs in the tree
  std::vector<Collider*> colliders;
  std::vector<Body*> bodies;
  std::vector<Joint*> joints;  // none for the first limb
  bool isLimp = false;
};

}  // namespace engine
