/*
 * Keeps a body's mass, speeds and locks in a Motion around a Bullet rigid body, and turns forces
 * into changes of speed. A plain push goes through SetVelocity; a push at a point or a torque goes
 * to Bullet, once MayBePushed has readied shape and weight. The simulation is reached through the
 * proxy of a collider, which may be absent: speeds and locks can still be set then, but a torque
 * or a push at a point does nothing. Attach ties the motion to a collider, and OnHide takes it
 * away again.
 */
#include "engine/physics/body.h"

#include <algorithm>

#include "engine/physics/bullet/axles.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

glm::bvec3 ReadAxes(const DataNode& node, std::string_view attribute) {
  glm::bvec3 axes(false);
  for (const std::string& axis : node.Get<std::vector<std::string>>(attribute, {})) {
    // The letter less 'x' is the index of the axis, so "x z" sets 0 and 2. A letter given twice
    // does no harm.
    if (axis.size() != 1 || axis[0] < 'x' || axis[0] > 'z') node.Fail(attribute, "may list: x y z");
    axes[axis[0] - 'x'] = true;
  }
  return axes;
}

btVector3 FactorsOf(glm::bvec3 locked) {
  return {locked.x ? 0.f : 1.f, locked.y ? 0.f : 1.f, locked.z ? 0.f : 1.f};
}

// The locks have no flags of their own: a factor of exactly 0 in Bullet is the lock.
glm::bvec3 LockedIn(const btVector3& factors) {
  return {factors.x() == 0, factors.y() == 0, factors.z() == 0};
}

}  // namespace

Body::Body(Object& object, float mass) : Component(object), motion(std::make_unique<Motion>(mass)) {}

Body::Body(Object& object, const DataNode& node) : Body(object, node.Get("mass", 1.0f)) {
  if (Mass() <= 0) node.Fail("mass", "must be more than 0");
  SetKinematic(node.Get("kinematic", false));
  if (node.Has("center-of-mass")) SetCenterOfMass(node.Get<Vec3>("center-of-mass"));
  LockPosition(ReadAxes(node, "lock-position"));
  LockRotation(ReadAxes(node, "lock-rotation"));
  SetRollingDrag(node.Get("rolling-drag", RollingDrag()));
  // Written as a negated comparison so that NaN, which compares false with everything, fails too.
  if (!(RollingDrag() >= 0)) node.Fail("rolling-drag", "cannot be below 0");
  SetRestitution(node.Get("restitution", Restitution()));
  if (!(Restitution() >= 0 && Restitution() <= 1)) node.Fail("restitution", "must be from 0 to 1");
}

Body::~Body() = default;

void Body::SetKinematic(bool value) {
  // Stores the new value even as it compares the old one, so setting the same kind again leaves
  // the speeds alone.
  if (std::exchange(motion->kinematic, value) == value) return;
  motion->rigid.setLinearVelocity({0, 0, 0});
  motion->rigid.setAngularVelocity({0, 0, 0});
  if (Proxy* proxy = motion->proxy) proxy->simulation->SetMotion(*proxy, motion.get());
}

bool Body::IsKinematic() const { return motion->kinematic; }

float Body::Mass() const { return motion->mass; }

void Body::SetRollingDrag(float perSecond) { motion->rollingDrag = perSecond; }

float Body::RollingDrag() const { return motion->rollingDrag; }

void Body::SetRestitution(float part) { motion->restitution = part; }

float Body::Restitution() const { return motion->restitution; }

void Body::AddForce(Vec3 newtons) { AddImpulse(newtons * kFixedStep); }

// Going through SetVelocity gives a push the same rules for locks, kinematic bodies and waking. An
// impulse of 6 on a mass of 2 adds 3 metres a second.
void Body::AddImpulse(Vec3 impulse) { SetVelocity(Velocity() + impulse / Mass()); }

void Body::AddForceAtPosition(Vec3 newtons, Vec3 point) { AddImpulseAtPosition(newtons * kFixedStep, point); }

// Needs a proxy, which both callers check first.
bool Body::MayBePushed() {
  Proxy& proxy = *motion->proxy;
  // A collider that has just been shown takes its shape here.
  proxy.simulation->CurrentSpace();
  WakeUp();
  if (!proxy.compound) return false;
  // A body that is still not awake may have an old transform and weight in Bullet, and the push
  // needs both. Bullet's transform sits at the centre of mass, not at the object's origin.
  if (!motion->awake) {
    motion->rigid.setWorldTransform(proxy.pose * Translation(motion->CenterOfMass()));
    motion->Weigh(motion->mass);
  }
  return true;
}

void Body::AddImpulseAtPosition(Vec3 impulse, Vec3 point) {
  if (IsKinematic() || !motion->proxy || impulse == Vec3()) return;
  // With no shape there is nothing to turn, so the whole impulse goes into straight motion.
  if (!MayBePushed()) return AddImpulse(impulse);
  btRigidBody& rigid = motion->rigid;
  // Bullet wants the point as an offset from the centre of mass, along the world's axes.
  rigid.applyImpulse(ToBullet(impulse), ToBullet(point) - rigid.getCenterOfMassPosition());
}

void Body::AddTorque(Vec3 newtonMetres) {
  if (IsKinematic() || !motion->proxy || newtonMetres == Vec3()) return;
  if (MayBePushed()) motion->rigid.applyTorqueImpulse(ToBullet(newtonMetres * kFixedStep));
}

Vec3 Body::Velocity() const { return FromBullet(motion->rigid.getLinearVelocity()); }

void Body::SetVelocity(Vec3 value) {
  // Masked before the comparison below, so that asking for speed along a locked axis does not
  // count as a change and wake the body.
  value *= FromBullet(motion->rigid.getLinearFactor());
  // What is given a speed of its own no longer comes back off what it struck.
  motion->bounce = 0;
  if (IsKinematic() || value == Velocity()) return;
  motion->rigid.setLinearVelocity(ToBullet(value));
  WakeUp();
}

Vec3 Body::AngularVelocity() const { return FromBullet(motion->rigid.getAngularVelocity()); }

void Body::SetAngularVelocity(Vec3 value) {
  value *= FromBullet(motion->rigid.getAngularFactor());
  if (IsKinematic() || value == AngularVelocity()) return;
  motion->rigid.setAngularVelocity(ToBullet(value));
  WakeUp();
}

Vec3 Body::VelocityAt(Vec3 point) const {
  // Spin adds its cross product with the arm: 2 radians a second about Y, at a point 3 metres
  // along X from the centre, adds 6 metres a second toward -Z.
  return Velocity() + glm::cross(AngularVelocity(), point - CenterOfMass());
}

void Body::SetCenterOfMass(Vec3 local) {
  motion->centerOfMass = ToBullet(local);
  // Only an awake body is moved in Bullet at once; for one at rest, MayBePushed places it from the
  // new centre before a push.
  if (motion->awake)
    motion->rigid.setWorldTransform(motion->proxy->pose * Translation(*motion->centerOfMass));
}

Vec3 Body::CenterOfMass() const {
  const Proxy* proxy = motion->proxy;
  if (!proxy || !proxy->compound) {
    return motion->centerOfMass ? object.ToWorld(FromBullet(*motion->centerOfMass)) : object.Position();
  }
  // Where the object has just been put, the proxy follows only at the next step.
  const btTransform pose = proxy->isStale ? ToBullet(object.GetPose()) : proxy->pose;
  return FromBullet(pose(motion->CenterOfMass()));
}

void Body::LockPosition(glm::bvec3 axes) {
  btRigidBody& rigid = motion->rigid;
  rigid.setLinearFactor(FactorsOf(axes));  // also weighs it anew
  // Drops what speed it had along the locked axes: (3, 1, 2) with Y locked becomes (3, 0, 2).
  // Unlocking does not bring it back.
  rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
}

void Body::LockRotation(glm::bvec3 axes) {
  btRigidBody& rigid = motion->rigid;
  rigid.setAngularFactor(FactorsOf(axes));
  rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
}

glm::bvec3 Body::LockedPosition() const { return LockedIn(motion->rigid.getLinearFactor()); }

glm::bvec3 Body::LockedRotation() const { return LockedIn(motion->rigid.getAngularFactor()); }

void Body::WakeUp() {
  if (Proxy* proxy = motion->proxy) proxy->simulation->Wake(*proxy);
}

void Body::WakeWith(Component& component) {
  std::vector<Ref<Component>>& woken = motion->wakesWith;
  // Listed once however often it is asked for.
  if (std::ranges::find(woken, &component) == woken.end()) woken.emplace_back(component);
}

Axles& Body::AxlesOf() {
  if (!motion->axles) motion->axles = std::make_unique<Axles>(*motion);
  return *motion->axles;
}

bool Body::IsSleeping() const {
  // An object that has just been put elsewhere counts as awake already, though its motion is not
  // yet; a kinematic one does not.
  const bool isAboutToWake = motion->proxy && motion->proxy->isStale && !IsKinematic();
  return !motion->awake && !isAboutToWake;
}

void Body::OnShow() { Attach(); }

void Body::OnHide() {
  if (Proxy* proxy = motion->proxy) proxy->simulation->SetMotion(*proxy, nullptr);
}

void Body::Attach() {
  object.ForEach<Collider>([this](const Collider& collider) {
    // ForEach goes on after a match, so the test for a proxy makes the first shown solid collider
    // the one that is kept. The body's own state is tested too, since a collider may call this
    // while the body is hidden.
    if (!IsShown() || motion->proxy || !collider.IsShown() || collider.IsTrigger()) return;
    collider.proxy->simulation->SetMotion(*collider.proxy, motion.get());
  });
}

}  // namespace engine
