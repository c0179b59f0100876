#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Lets forces move its object's `Collider`. In data: `<body mass="2" kinematic="true"/>`.
class Body : public Component {
 public:
  explicit Body(Object& object, float mass = 1);
  Body(Object& object, const DataNode& node);

  /// A kinematic body goes where its object is put, and nothing pushes it.
  void SetKinematic(bool value);
  bool IsKinematic() const;
  float Mass() const;

  /// Acts for the length of the next fixed step.
  void AddForce(Vec3 newtons);
  void AddImpulse(Vec3 impulse);
  Vec3 Velocity() const;
  void SetVelocity(Vec3 value);
  bool IsSleeping() const;

 private:
  float mass;
  bool kinematic = false;
  Vec3 velocity;
};

}  // namespace engine
