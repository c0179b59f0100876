#pragma once

#include <memory>
#include <optional>

#include "engine/scene/object.h"

namespace engine {

struct Proxy;

/// An upright capsule that slides along walls, climbs steps and slopes, and sets off triggers.
/// Setting its object's position teleports it.
class CharacterController : public Component {
 public:
  struct Shape {
    float height = 1.75f;
    float radius = 0.28f;
    float skinWidth = 0.03f;
    float stepHeight = 0.3f;
    float slopeLimit = 50;
  };

  CharacterController(Object& object, const Shape& shape);
  ~CharacterController() override;

  /// Moves at once, as far as it can. Gravity is the caller's to add.
  void Move(Vec3 offset);
  /// Whether the last move ended on the ground.
  bool IsGrounded() const { return groundHeight.has_value(); }
  /// What the last move really achieved, per second.
  Vec3 Velocity() const { return velocity; }
  /// The capsule's middle, relative to the object, which is at its feet.
  Vec3 Center() const { return kUp * (shape.height / 2 + shape.skinWidth); }

  const Shape shape;

 private:
  void OnShow() override;
  void OnHide() override;
  void OnMoved() override;
  void OnRearranged() override;

  std::unique_ptr<Proxy> proxy;
  std::optional<float> groundHeight;  // of the point that it stands on
  Vec3 velocity;
  Vec3 lastPosition;  // tells a teleport from a turn
};

}  // namespace engine
