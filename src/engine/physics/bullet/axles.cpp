#include "engine/physics/bullet/axles.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"

namespace engine {
namespace {

// Bullet's springs each push with their stiffness times the body's whole mass. One gives way by half of
// its travel under its share of the load.
float StiffnessFor(const Wheel::Shape& shape, std::size_t wheelCount) {
  return 2 * -kGravity.y / (shape.suspension * static_cast<float>(wheelCount));
}

// Shares of the damping that would stop it without bouncing.
constexpr float kCompressionDamping = 0.3f;
constexpr float kRelaxationDamping = 0.5f;
// A wheel that lands hard may push with many times the weight.
constexpr float kStrongestPushInWeights = 8;

}  // namespace

void Axles::Add(Wheel& wheel) {
  wheel.index = static_cast<int>(wheels.size());
  wheels.push_back(&wheel);
  vehicle.reset();
}

void Axles::Remove(Wheel& wheel) {
  std::erase(wheels, &wheel);
  for (std::size_t i = 0; i < wheels.size(); ++i) wheels[i]->index = static_cast<int>(i);
  wheel.index = -1;
  vehicle.reset();
}

void Axles::Build() {
  vehicle = std::make_unique<btRaycastVehicle>(tuning, &chassis.rigid, this);
  vehicle->setCoordinateSystem(0, 1, 2);
  const btTransform toChassis = chassis.rigid.getCenterOfMassTransform().inverse();
  const Object& body = chassis.proxy->object;
  const Quat toBody = glm::inverse(body.Rotation());
  for (Wheel* wheel : wheels) {
    const Wheel::Shape& shape = wheel->shape;
    const float share = 1.0f / static_cast<float>(wheels.size());
    const float stiffness = StiffnessFor(shape, wheels.size());
    const float criticalDamping = 2 * std::sqrt(stiffness * share);
    // Where the body's object stands now may lag behind the body by a fraction of a step.
    const Vec3 middle = toBody * (wheel->object.Position() - body.Position());
    const btTransform onBody = toChassis * chassis.proxy->pose;
    const btVector3 top = onBody(ToBullet(middle + kUp * (shape.suspension / 2)));
    // Bullet's forward is the ground's normal crossed with the axle, which must point left for it to
    // be the object's front.
    const btVector3 left = onBody.getBasis() * ToBullet(toBody * -wheel->object.Right());
    btWheelInfo& info = vehicle->addWheel(top, onBody.getBasis() * btVector3(0, -1, 0), left,
                                          shape.suspension, shape.radius, tuning, false);
    info.m_suspensionStiffness = stiffness;
    info.m_wheelsDampingCompression = kCompressionDamping * criticalDamping;
    info.m_wheelsDampingRelaxation = kRelaxationDamping * criticalDamping;
    info.m_maxSuspensionTravelCm = shape.suspension * 100;
    info.m_maxSuspensionForce = chassis.mass * -kGravity.y * kStrongestPushInWeights;
    info.m_frictionSlip = shape.grip;
    info.m_rollInfluence = shape.rollInfluence;
  }
}

void Axles::Roll(const Space& world, float dt) {
  if (wheels.empty()) return;
  if (!vehicle) Build();
  space = &world;
  for (const Wheel* wheel : wheels) {
    const float radius = wheel->shape.radius;
    vehicle->setSteeringValue(glm::radians(wheel->steerAngle), wheel->index);
    vehicle->applyEngineForce(wheel->motorTorque / radius, wheel->index);
    // Bullet brakes by the most that the tyre may push in one step.
    vehicle->setBrake(std::abs(wheel->brakeTorque) / radius * dt, wheel->index);
  }
  isNearFound = false;
  vehicle->updateVehicle(dt);

  const btTransform toObject = chassis.proxy->pose.inverse();
  for (Wheel* wheel : wheels) {
    const int index = wheel->index;
    const btWheelInfo& info = vehicle->getWheelInfo(index);
    // Before the transform is brought up to date, which forgets it.
    wheel->isGrounded = info.m_raycastInfo.m_isInContact;
    vehicle->updateWheelTransform(index, false);
    wheel->rpm = info.m_deltaRotation / dt * 60 / (2 * std::numbers::pi_v<float>);
    wheel->lastPose = FromBullet(toObject * info.m_worldTransform);
  }
}

void* Axles::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  const btVector3 way = to - from;
  const float length = way.length();
  const Volume course = Volume::FromPoints(std::array{from, to}.data(), 2);
  if (!isNearFound || !nearVolume.Contain(course)) {
    // The other wheels' rays start in the body too, and reach as far below it.
    Merge(chassis.proxy->Extent(), course, nearVolume);
    nearVolume = Grown(nearVolume, length);
    near.clear();
    const Proxy& own = *chassis.proxy;
    space->Gather(
        nearVolume,
        [&](const Proxy& proxy) { return !proxy.IsTrigger() && !proxy.IsCharacter() && CanMeet(own, proxy); },
        near);
    isNearFound = true;
  }
  const auto found = space->CastAmong(near, {from, way / length, length}, 0);
  if (!found) return nullptr;
  result.m_hitPointInWorld = found->impact.point;
  result.m_hitNormalInWorld = found->impact.normal;
  result.m_distFraction = found->impact.travel / length;
  return const_cast<Proxy*>(found->proxy);
}

}  // namespace engine
