#pragma once

#include "engine/scene/object.h"

class b2Body;

namespace engine {

class Space2D;

/// Moves its object on the plane of its world's `Physics2D`, with the shapes of the object's own
/// `Collider2D`s: it sets the object's x and y and turns it about z, and keeps the rest of its pose. Putting
/// the object somewhere puts the body there. In data:
/// `<body2d kind="dynamic" fixed-rotation="true" damping="2" gravity-scale="0" continuous="true"/>`.
class Body2D : public Component {
 public:
  /// A dynamic body is pushed and stopped; a kinematic one goes as fast as it is told to, and pushes
  /// without being pushed; a still one stays where its object is put. Only a dynamic body meets still and
  /// kinematic ones, and only through it do they hear of contacts.
  enum class Kind { dynamic, kinematic, still };

  explicit Body2D(Object& object, Kind kind = Kind::dynamic);
  Body2D(Object& object, const DataNode& node);
  ~Body2D() override;

  Kind GetKind() const { return kind; }
  void SetKind(Kind value);
  /// From the density of its colliders, in kilograms; 0 unless it is dynamic and shown.
  float Mass() const;

  Vec2 Velocity() const;
  void SetVelocity(Vec2 value);
  /// Degrees a second, anticlockwise as the plane is seen from the front.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// Changes its velocity at once, by the impulse over its mass.
  void AddImpulse(Vec2 impulse);
  /// Acts for the length of the next fixed step.
  void AddForce(Vec2 newtons);

  /// A body of fixed rotation never turns, whatever hits it.
  void SetFixedRotation(bool value);
  bool HasFixedRotation() const { return fixedRotation; }
  /// Takes that share of its velocity a second, or so: 0 lets it glide on.
  void SetDamping(float value);
  float Damping() const { return damping; }
  /// How much of the world's gravity pulls it.
  void SetGravityScale(float value);
  /// Keeps a fast one, a bullet, from passing through other bodies between two steps.
  void SetContinuous(bool value);
  bool IsContinuous() const { return continuous; }

 private:
  friend class Collider2D;
  friend class Space2D;

  /// Where it stands on the plane; the angle is in radians.
  struct Place {
    Vec2 position;
    float angle = 0;
    bool operator==(const Place&) const = default;
  };

  void OnShow() override;
  void OnHide() override;
  void OnMoved() override;

  static Place PlaceOf(const Object& object);
  Place PlaceOfObject() const;
  /// Puts its object there, keeping what the plane does not hold.
  void MoveObject(const Place& place);
  /// Starts the turns that it gives its object from the object's rotation now.
  void TakeObjectsRotation();

  Kind kind;
  bool fixedRotation = false;
  bool continuous = false;
  float damping = 0;
  float gravityScale = 1;
  Vec2 velocity;              // kept while it is hidden
  float angularVelocity = 0;  // radians a second, kept while it is hidden

  Space2D* space = nullptr;  // while it is shown
  b2Body* body = nullptr;    // while it is shown
  Place before;              // at the start of the last step
  Place after;               // at its end, or where its object was put since
  Quat baseRotation;         // the object's rotation when the body's angle was `baseAngle`
  float baseAngle = 0;
  bool isMovingObject = false;
};

}  // namespace engine
