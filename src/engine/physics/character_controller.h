#pragma once

#include "engine/scene/object.h"

namespace engine {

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

  /// Moves at once, as far as it can. Gravity is the caller's to add.
  void Move(Vec3 offset);
  /// Whether the last move ended on the ground.
  bool IsGrounded() const;
  /// What the last move really achieved, per second.
  Vec3 Velocity() const;
  /// The capsule's middle, relative to the object, which is at its feet.
  Vec3 Center() const;

  const Shape shape;
};

}  // namespace engine
