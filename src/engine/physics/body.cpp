#include "engine/physics/body.h"

#include "engine/physics/bullet/simulation.h"
#include "engine/scene/time.h"

namespace engine {

Body::Body(Object& object, float mass) : Component(object), motion(std::make_unique<Motion>(mass)) {}

Body::Body(Object& object, const DataNode& node) : Body(object, node.Get("mass", 1.0f)) {
  if (Mass() <= 0) node.Fail("mass", "must be more than 0");
  SetKinematic(node.Get("kinematic", false));
}

Body::~Body() = default;

void Body::SetKinematic(bool value) {
  if (std::exchange(motion->kinematic, value) == value) return;
  motion->rigid.setLinearVelocity({0, 0, 0});
  motion->rigid.setAngularVelocity({0, 0, 0});
  if (Proxy* proxy = motion->proxy) proxy->simulation->SetMotion(*proxy, motion.get());
}

bool Body::IsKinematic() const { return motion->kinematic; }

float Body::Mass() const { return motion->mass; }

void Body::AddForce(Vec3 newtons) { AddImpulse(newtons * kFixedStep); }

void Body::AddImpulse(Vec3 impulse) { SetVelocity(Velocity() + impulse / Mass()); }

Vec3 Body::Velocity() const { return FromBullet(motion->rigid.getLinearVelocity()); }

void Body::SetVelocity(Vec3 value) {
  if (IsKinematic() || value == Velocity()) return;
  motion->rigid.setLinearVelocity(ToBullet(value));
  if (Proxy* proxy = motion->proxy) proxy->simulation->Wake(*proxy);
}

bool Body::IsSleeping() const {
  const bool isAboutToWake = motion->proxy && motion->proxy->isStale && !IsKinematic();
  return !motion->awake && !isAboutToWake;
}

void Body::OnShow() { Attach(); }

void Body::OnHide() {
  if (Proxy* proxy = motion->proxy) proxy->simulation->SetMotion(*proxy, nullptr);
}

void Body::Attach() {
  object.ForEach<Collider>([this](const Collider& collider) {
    if (!IsShown() || motion->proxy || !collider.IsShown() || collider.IsTrigger()) return;
    collider.proxy->simulation->SetMotion(*collider.proxy, motion.get());
  });
}

}  // namespace engine
