#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {

struct Axles;
struct Motion;

/// Lets forces move its object's first solid `Collider`. In data:
/// `<body mass="2" kinematic="true" center-of-mass="0 0.3 0" lock-rotation="x z" lock-position="y"
/// rolling-drag="0.3" restitution="0.6"/>`.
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
  /// Also turns it, unless the point is in line with its centre of mass.
  void AddForceAtPosition(Vec3 newtons, Vec3 point);
  void AddImpulseAtPosition(Vec3 impulse, Vec3 point);
  void AddTorque(Vec3 newtonMetres);
  Vec3 Velocity() const;
  void SetVelocity(Vec3 value);
  /// Radians a second about each axis of the world, through the centre of mass.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 value);
  /// How fast a point that is fixed to it moves.
  Vec3 VelocityAt(Vec3 point) const;
  /// Relative to its object. Unless it is set, the middle of what its collider holds.
  void SetCenterOfMass(Vec3 local);
  /// In the world.
  Vec3 CenterOfMass() const;
  bool IsSleeping() const;
  void WakeUp();
  /// Wakes that component whenever the body wakes, however it is woken, so that what has nothing to do while
  /// the body sleeps may rest.
  void WakeWith(Component& component);
  /// The part of its spin that it loses each second while it touches something: 3 unless it is set, so
  /// that what is dropped soon lies still. A ball for a game rolls on with less.
  void SetRollingDrag(float perSecond);
  float RollingDrag() const;
  /// The part of its speed into a surface that it keeps, turned back, when it strikes it: 0 unless it is set,
  /// so that what falls lies where it lands; a game's ball bounces off the boards. Against what nothing
  /// pushes (no body, or a kinematic one) its own counts; where two bodies meet, the less lively one's.
  void SetRestitution(float part);
  float Restitution() const;

  /// Axes of the world along which nothing moves it, or about which nothing turns it: a fighter who only
  /// turns about Y locks X and Z. What it moved at along or about them stops; the rest goes on.
  void LockPosition(glm::bvec3 axes);
  void LockRotation(glm::bvec3 axes);
  glm::bvec3 LockedPosition() const;
  glm::bvec3 LockedRotation() const;

 private:
  friend class Collider;
  friend class Wheel;
  friend struct Link;

  Axles& AxlesOf();

  void OnShow() override;
  void OnHide() override;
  /// Takes hold of a collider if it has none. Each of the two calls it, since either may come first.
  void Attach();
  /// Wakes it to be pushed, with its shape and its weight even when its collider has just been shown. False
  /// when it has no shape to be turned.
  bool MayBePushed();

  std::unique_ptr<Motion> motion;
};

}  // namespace engine
