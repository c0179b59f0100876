#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/collider.h"

namespace engine {

class Body;
class DataNode;
class Joint;

/// Hears what its object touches, and keeps the last few of them: a foot knows it stands on something, a
/// hand what it could take hold of.
class ContactSensor : public Component, public ContactListener {
 public:
  using Component::Component;

  bool IsTouching() const;
  /// Something solid that it touches, or none.
  Object* Touched() const;

  /// As it begins to touch something solid.
  Event<Object&> touched;

 private:
  void OnContactBegin(Object& other) override;
  void OnContactEnd(Object& other) override;
  void OnHide() override { touching.fill({}); }

  std::array<Ref<Object>, 6> touching;
};

/// A figure that stays on its feet by its own limbs. Each limb is a body, held to the limb that it hangs from
/// by a joint whose springs pull it toward a pose: the legs stride, the arms swing, or reach ahead to take
/// hold. The first limb, the trunk, is held upright and turned toward where it goes by a joint to the world
/// that leaves it free to move, whose motor walks it; the springs give way to a blow, so it wobbles, and it
/// rights itself again. Bullet solves the joints; the figure only sets their targets.
///
/// Every limb is on `layer`, which should pass itself, so that the limbs never meet each other.
class ActiveRagdoll : public Component {
 public:
  enum class Role { trunk, leg, arm, hand };

  struct Limb {
    /// The name of the part, below the figure.
    std::string part;
    /// The limb that it hangs from: none for the trunk, which comes first.
    std::string hangsFrom;
    /// Relative to the part.
    ColliderPiece shape;
    float mass = 2;
    Role role = Role::trunk;
  };

  struct Tuning {
    float speed = 4;               // metres a second, with the stick pushed all the way
    float force = 500;             // newtons with which it walks, at most
    float airShare = 0.3f;         // of that force, while its feet are off the ground
    float jumpSpeed = 5.5f;        // metres a second upward
    float uprightStiffness = 900;  // newton metres a radian
    float uprightDamping = 60;
    float turnStiffness = 300;
    float limbStiffness = 120;
    float limbDamping = 8;
    float stride = 35;  // degrees either way
    float stridesPerMetre = 1.6f;
    float reach = -100;  // degrees about X that the arms turn by to take hold, ahead
  };

  /// What the player asks of it. It takes none of it while `playerControl` is off.
  struct Controls {
    /// Where to go in the world, along the ground, up to 1 long for a whole push.
    Vec3 move{0};
    /// To jump, in this frame.
    bool jump = false;
    /// To take hold of what the hands touch, for as long as it is set.
    bool grab = false;
  };

  /// From `<active-ragdoll layer="Ragdoll" speed="4"><limb part="trunk" mass="20"><capsule radius="0.3"
  /// height="0.9"/></limb><limb part="leftLeg" hangs-from="trunk" role="leg" mass="2">...</limb>
  /// </active-ragdoll>`, each limb after the one that it hangs from.
  static std::vector<Limb> ReadLimbs(const DataNode& node);
  static Tuning ReadTuning(const DataNode& node);

  ActiveRagdoll(Object& figure, std::vector<Limb> limbs, std::string layer);
  ActiveRagdoll(Object& figure, std::vector<Limb> limbs, std::string layer, Tuning tuning);
  ActiveRagdoll(Object& figure, const DataNode& node);

  /// The trunk, which the other limbs follow.
  Object& Root() const { return *parts.front(); }
  /// Every limb's body, in the order of the list.
  const std::vector<Body*>& Bodies() const { return bodies; }
  /// Whether a foot stands on something.
  bool IsGrounded() const;
  /// Whether a hand holds on to something.
  bool IsHolding() const;

  bool playerControl = false;
  Controls controls;
  const std::vector<Limb> limbs;
  const std::string layer;
  const Tuning tuning;

  /// A foot has come down while it walks.
  Event<> stepped;
  Event<> jumped;
  /// The trunk has run into something, at that many metres a second.
  Event<float> bumped;
  /// A hand has taken hold.
  Event<> gripped;

 private:
  struct Hand {
    Joint* grip;
    ContactSensor* sensor;
  };

  void OnCreate() override;
  void FixedUpdate(float dt) override;
  void Update(float dt) override;
  void Walk(const Controls& asked);
  void Stride(const Controls& asked, float dt);
  void Grab(bool value);
  void OnTrunkTouched(Object& other);

  std::vector<Object*> parts;
  std::vector<Body*> bodies;
  std::vector<Joint*> joints;  // one for each limb: the trunk's holds it upright
  std::vector<ContactSensor*> feet;
  std::vector<Hand> hands;
  float stridePhase = 0;  // radians
  float facing = 0;       // degrees about the world's up, from +Z
  bool wasGrounded = false;
};

/// Keeps its object, a camera, behind a figure and a little above it, turned about it by the look pad, and
/// follows it with a little lag.
class FollowCamera : public Component {
 public:
  FollowCamera(Object& object, Object& target);

  /// Turns about the target by degrees to the right and down.
  void Look(Vec2 degrees);
  /// Where it would like to be now.
  Vec3 Wanted() const;
  /// Which way is ahead along the ground, as the camera sees it.
  Vec3 Ahead() const;

  float distance = 6;
  float height = 1.2f;  // of the point that it looks at, over the target
  float yaw = 0;        // degrees about the world's up, from +Z
  float pitch = 18;     // degrees down
  float lowestPitch = -10;
  float highestPitch = 70;
  float sharpness = 8;  // how fast it catches up: a share of the gap a second, roughly

  Ref<Object> target;

 private:
  void LateUpdate(float dt) override;
};

}  // namespace engine
