/*
 * Turns joints into Bullet constraints and keeps them in step with their settings. Showing a joint
 * enters its link in the lists of the motions at both ends; the constraint itself is built by the
 * first Prepare that finds those ends in the world. Prepare then passes on motors, friction and
 * rest angles each time it runs, so the setters just store values and wake the body. Hiding takes
 * the link off both lists, which hold plain pointers, so it must come before the link is
 * destroyed.
 */
#include "engine/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/link.h"

namespace engine {
namespace {

/// Turns +Z, along which Bullet's hinge turns, onto the axis.
Quat AlongZ(Vec3 axis) {
  axis = Normalized(axis);
  // An axis close to vertical would be almost parallel to the up vector and leave the turn about
  // it undefined, so forward stands in for up.
  return LookRotation(axis, std::abs(axis.y) > 0.99f ? kForward : kUp);
}

/// Turns +X, about which Bullet's cone twists, onto the axis.
Quat AlongX(Vec3 axis) { return AlongZ(axis) * glm::angleAxis(glm::radians(-90.0f), kUp); }

btVector3 Radians(Vec3 degrees) { return ToBullet(glm::radians(degrees)); }

// Bullet places a rigid body by its centre of mass, while the proxy's pose is that of the object.
btTransform CentreOf(const Motion& motion) { return motion.proxy->pose * Translation(motion.CenterOfMass()); }

bool IsInWorld(const Motion* motion) { return motion && motion->proxy && motion->proxy->compound; }

/// Holds still for the solver, where it stands.
void HoldStill(Motion& motion) {
  motion.rigid.setWorldTransform(CentreOf(motion));
  motion.rigid.setMassProps(0, {0, 0, 0});
  // Setting the mass changes only the local inertia; the solver reads the one in world space,
  // which has to be worked out again.
  motion.rigid.updateInertiaTensor();
  motion.rigid.setLinearVelocity({0, 0, 0});
  motion.rigid.setAngularVelocity({0, 0, 0});
}

void Enlist(Link& link, Motion* motion) {
  if (motion) motion->links.push_back(&link);
}

void Dismiss(Link& link, Motion* motion) {
  if (motion) std::erase(motion->links, &link);
}

}  // namespace

Link::~Link() = default;

Motion* Link::Own() const { return own ? own->motion.get() : nullptr; }

Motion* Link::Other() const { return other ? other->motion.get() : nullptr; }

// The motion must be one of the link's two ends, since for any other this returns the link's own.
// Null means the world, or an end that has no motion.
Motion* Link::PartnerOf(const Motion& motion) const { return Own() == &motion ? Other() : Own(); }

bool Link::Prepare(float dt) {
  Motion* first = Own();
  Motion* second = Other();
  // A missing second motion is fine only for a joint to the world. One that has lost its other
  // body is skipped, not pinned to the world instead.
  if (!IsInWorld(first) || (!toWorld && !IsInWorld(second))) return false;
  if (!constraint) Build(*first, second);
  for (Motion* motion : {first, second}) {
    if (motion && (!motion->awake || motion->kinematic)) HoldStill(*motion);
  }
  // Without a motor of its own, a joint's friction is a motor that holds it still, with little strength.
  if (auto* hinge = dynamic_cast<btHingeConstraint*>(constraint.get())) {
    // Friction counts only while no motor drives the hinge. Bullet takes the hinge's strength as
    // an impulse for the step, hence the product with dt: 30 newton metres over 0.02 seconds make
    // 0.6. The other constraint below takes a force, without dt.
    const bool isDriven = joint.motorTorque > 0;
    hinge->enableAngularMotor(isDriven || joint.friction > 0, isDriven ? glm::radians(joint.motorSpeed) : 0,
                              (isDriven ? joint.motorTorque : joint.friction) * dt);
  } else if (auto* free = dynamic_cast<btGeneric6DofSpring2Constraint*>(constraint.get())) {
    const btVector3 rest = Radians(joint.restAngles);
    for (int axis = 0; axis < 3; ++axis) {
      free->enableMotor(axis, joint.linearForce[axis] > 0);
      free->setTargetVelocity(axis, joint.linearSpeed[axis]);
      free->setMaxMotorForce(axis, joint.linearForce[axis]);
    }
    // Bullet counts the three slides as axes 0 to 2 and the three turns as 3 to 5.
    for (int axis = 3; axis < 6; ++axis) {
      free->setEquilibriumPoint(axis, rest[axis - 3]);
      free->enableMotor(axis, joint.friction > 0);
      free->setTargetVelocity(axis, 0);
      free->setMaxMotorForce(axis, joint.friction);
    }
  }
  return true;
}

void Link::Build(Motion& first, Motion* second) {
  // The world holds on as a body that never moves, at the origin. Bullet's one-body forms differ in
  // where they put the other end.
  btRigidBody& held = second ? second->rigid : btTypedConstraint::getFixedBody();
  const btTransform anchor = first.proxy->pose;
  // Where the joint is on the other body when both are at rest.
  btTransform anchorOnSecond = anchor;
  // Without a rest pose the two anchors coincide, so the joint rests as the bodies stand now. With
  // one they may start apart, and the constraint draws the bodies towards it.
  if (joint.restOnConnected) {
    anchorOnSecond =
        second ? second->proxy->pose * ToBullet(*joint.restOnConnected) : ToBullet(*joint.restOnConnected);
  }
  // Bullet wants each frame relative to its body's centre of mass. The fixed body sits at the
  // origin, so for the world nothing needs converting.
  const btTransform toFirst = CentreOf(first).inverse();
  const btTransform toSecond = second ? CentreOf(*second).inverse() : btTransform::getIdentity();
  const auto frames = [&](Quat turn) {
    const btTransform axes = ToBullet(Pose{Vec3(), turn});
    return std::pair(toFirst * anchor * axes, toSecond * anchorOnSecond * axes);
  };
  std::visit(
      [&]<class Kind>(const Kind& kind) {
        if constexpr (std::is_same_v<Kind, Joint::Hinge>) {
          const auto [inFirst, inSecond] = frames(AlongZ(kind.axis));
          auto hinge = std::make_unique<btHingeConstraint>(first.rigid, held, inFirst, inSecond);
          // Equal ends mean no limit at all, not a lock: with both at 0 the hinge turns freely.
          if (kind.lowest != kind.highest)
            hinge->setLimit(glm::radians(kind.lowest), glm::radians(kind.highest));
          constraint = std::move(hinge);
        } else if constexpr (std::is_same_v<Kind, Joint::Cone>) {
          // A free joint about the axis, as X, that may turn a little about it and swing about the others.
          const auto [inFirst, inSecond] = frames(AlongX(kind.axis));
          auto cone = std::make_unique<btGeneric6DofSpring2Constraint>(first.rigid, held, inFirst, inSecond);
          cone->setLinearLowerLimit({0, 0, 0});
          cone->setLinearUpperLimit({0, 0, 0});
          // A twist of 20 and a swing of 30 allow -20 to 20 degrees about X, and -30 to 30 about Y
          // and Z.
          cone->setAngularLowerLimit(Radians(-Vec3(kind.twist, kind.swing, kind.swing)));
          cone->setAngularUpperLimit(Radians(Vec3(kind.twist, kind.swing, kind.swing)));
          constraint = std::move(cone);
        } else {
          const auto [inFirst, inSecond] = frames(kind.axes);
          auto free = std::make_unique<btGeneric6DofSpring2Constraint>(first.rigid, held, inFirst, inSecond);
          // Bullet measures the slide of the other end from this one, where the limits are of this one's own.
          free->setLinearLowerLimit(ToBullet(-kind.highest));
          // Negating swaps the ends: a slide from -0.1 to 0.3 becomes -0.3 to 0.1.
          free->setLinearUpperLimit(ToBullet(-kind.lowest));
          free->setAngularLowerLimit(Radians(kind.lowestAngles));
          free->setAngularUpperLimit(Radians(kind.highestAngles));
          for (int axis = 0; axis < 3; ++axis) {
            // These springs act on the turns and pull towards the rest angles that Prepare sets.
            // No stiffness leaves the spring off.
            free->enableSpring(3 + axis, kind.stiffness[axis] > 0);
            free->setStiffness(3 + axis, kind.stiffness[axis]);
            free->setDamping(3 + axis, kind.damping[axis]);
          }
          constraint = std::move(free);
        }
      },
      joint.kind);
}

bool AreJoined(const Motion& first, const Motion& second) {
  return std::ranges::any_of(first.links,
                             [&](const Link* link) { return link->PartnerOf(first) == &second; });
}

Joint::Joint(Object& object, Kind kind, Body* connected)
    : Component(object), kind(kind), link(std::make_unique<Link>(*this, object.Require<Body>(), connected)) {}

// A joint may go while it is shown, and the motions must not keep a pointer to its link. After an
// earlier hiding there is nothing left to erase.
Joint::~Joint() { OnHide(); }

Body* Joint::ConnectedBody() const { return link->other.Get(); }

float Joint::Angle() const {
  const auto* hinge = dynamic_cast<const btHingeConstraint*>(link->constraint.get());
  // The cast is needed because Bullet's getter is not const. The angle is 0 for other kinds, and
  // until the hinge is built.
  return hinge ? glm::degrees(const_cast<btHingeConstraint*>(hinge)->getHingeAngle()) : 0;
}

void Joint::SetMotor(float degreesPerSecond, float newtonMetres) {
  motorSpeed = degreesPerSecond;
  motorTorque = newtonMetres;
  // Prepare holds a sleeping body still, so the motor could not move it until something else woke
  // it.
  if (Body* own = link->own.Get()) own->WakeUp();
}

void Joint::SetRestAngles(Vec3 degrees) {
  restAngles = degrees;
  if (Body* own = link->own.Get()) own->WakeUp();
}

Vec3 Joint::Angles() const {
  auto* free = dynamic_cast<btGeneric6DofSpring2Constraint*>(link->constraint.get());
  if (!free) return {};
  // Bullet's getter returns the angles of the last calculation, which may be older than the
  // bodies' present poses.
  free->calculateTransforms();
  return glm::degrees(Vec3(free->getAngle(0), free->getAngle(1), free->getAngle(2)));
}

void Joint::SetLinearMotor(Vec3 metresPerSecond, Vec3 newtons) {
  // Repeating the same values does not wake the body, so a caller may set them every frame and
  // still let it sleep.
  if (linearSpeed == metresPerSecond && linearForce == newtons) return;
  linearSpeed = metresPerSecond;
  linearForce = newtons;
  if (Body* own = link->own.Get()) own->WakeUp();
}

void Joint::Reconnect(Body* connected) {
  const bool shown = IsShown();
  // The old link has to leave the motions' lists before it is replaced. The new one has no
  // constraint yet, so one is built from the poses at the next Prepare.
  if (shown) OnHide();
  link = std::make_unique<Link>(*this, object.Require<Body>(), connected);
  if (shown) OnShow();
}

// Each time it is shown, it holds the bodies as they stand then.
void Joint::OnShow() {
  link->constraint.reset();
  Enlist(*link, link->Own());
  Enlist(*link, link->Other());
}

void Joint::OnHide() {
  Dismiss(*link, link->Own());
  Dismiss(*link, link->Other());
  // Bodies that rested on the joint's hold must wake to notice that it is gone.
  for (const Ref<Body>& body : {link->own, link->other}) {
    if (body) body->WakeUp();
  }
}

}  // namespace engine
