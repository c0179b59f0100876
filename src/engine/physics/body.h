#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {

struct Motion;

/// Lets forces move its object's first solid `Collider`. In data: `<body mass="2" kinematic="true"/>`.
class Body : public Component {
 public:
  explicit Body(Object& object, float mass = 1);
  Body(Object& object, const DataNode& node);
  ~Body() override;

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
  friend class Collider;

  void OnShow() override;
  void OnHide() override;
  /// Takes hold of a collider if it has none. Each of the two calls it, since either may come first.
  void Attach();

  std::unique_ptr<Motion> motion;
};

}  // namespace engine
