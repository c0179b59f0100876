#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "engine/scene/object.h"

namespace engine {

class Body;
struct Link;

/// Holds the `Body` of its object to another body, or to its place in the world, at the object's origin:
/// one of Bullet's constraints, solved together with the contacts. Bodies held together never meet, and
/// wake and sleep together. Axes are those of its object, and angles are measured from where it stands when
/// the joint is made, or from its rest on the other body.
class Joint : public Component {
 public:
  /// Turns about one axis only, as an elbow or a door does.
  struct Hinge {
    Vec3 axis = kRight;
    /// Degrees either way from where it was made. Equal ones leave it free.
    float lowest = 0;
    float highest = 0;
  };
  /// Swings about its axis, and twists a little about it, as a shoulder or a hip does.
  struct Cone {
    Vec3 axis = kUp;
    float swing = 45;  // degrees from the axis
    float twist = 20;  // degrees either way
  };
  /// Slides and turns along and about each of its axes within limits, with springs toward a rest pose.
  struct Free {
    /// How far its object may slide along each axis from where it was made. A lowest above its highest leaves
    /// that way free, and equal ones lock it.
    Vec3 lowest{0};
    Vec3 highest{0};
    Vec3 lowestAngles{0};  // degrees
    Vec3 highestAngles{0};
    /// Newton metres a radian, and their damping. Zero leaves that axis without a spring.
    Vec3 stiffness{0};
    Vec3 damping{0};
    /// Turns its axes from its object's. The middle one, Y, is measured only short of a right angle either
    /// way, so a turn that must go all the way round, as a figure's about the world's up, is put on X.
    Quat axes{1, 0, 0, 0};
  };
  using Kind = std::variant<Hinge, Cone, Free>;

  /// To the world when there is no other body.
  Joint(Object& object, Kind kind, Body* connected = nullptr);
  ~Joint() override;

  Body* ConnectedBody() const;

  /// A hinge's turn, in degrees, from where it was made.
  float Angle() const;
  /// Drives a hinge at that many degrees a second, with at most that torque; none lets it go.
  void SetMotor(float degreesPerSecond, float newtonMetres);
  /// Where a free joint's springs pull it to, in degrees about each axis.
  void SetRestAngles(Vec3 degrees);
  /// A free joint's turn about each of its axes, in degrees from its rest, as the last step left it.
  Vec3 Angles() const;
  /// Drives a free joint's object along its axes, as they stand on its object, at those metres a second
  /// relative to the other end, each with at most that force; an axis with no force is left free.
  void SetLinearMotor(Vec3 metresPerSecond, Vec3 newtons);
  /// Holds on to another body, or to the world, from where the two stand as it is next shown: a hand takes
  /// hold of what it touches. It leaves what it held at once.
  void Reconnect(Body* connected);

  const Kind kind;
  /// Newton metres that hold back its turning, as a stiff joint does, so that a swing dies away.
  float friction = 0.3f;
  /// Where its object stands on the connected body's object with every angle at 0, as a figure's knee
  /// does with the leg straight, however bent it is when the joint is made; for a joint to the world, its
  /// pose in the world, as a figure's upright one. Without it, the angles are measured from where the two
  /// stand then. Taken when the joint is next shown.
  std::optional<Pose> restOnConnected;

 private:
  friend struct Link;

  void OnShow() override;
  void OnHide() override;

  std::unique_ptr<Link> link;
  float motorSpeed = 0;
  float motorTorque = 0;
  Vec3 restAngles{0};
  Vec3 linearSpeed{0};
  Vec3 linearForce{0};
};

}  // namespace engine
