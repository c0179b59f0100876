/*
 * Gives a rigid body its mass and inertia from the box around its collider's compound, which must
 * be built before `Weigh` runs.
 */
#include "engine/physics/bullet/axles.h"

namespace engine {
namespace {

// Long thin things would spin wildly about their length.
constexpr float kLeastInertiaShare = 0.2f;
constexpr float kThinnest = 0.005f;

btVector3 InertiaOfOneKilogram(const Compound& compound) {
  const btVector3 size = Grown(compound.Extent(), kThinnest).Lengths();
  const btVector3 square = size * size / 12;
  btVector3 inertia(square.y() + square.z(), square.x() + square.z(), square.x() + square.y());
  // No axis gets less than a fifth of the largest: 0.3, 0.3 and 0.002 become 0.3, 0.3 and 0.06.
  inertia.setMax(btVector3(1, 1, 1) * inertia[inertia.maxAxis()] * kLeastInertiaShare);
  return inertia;
}

}  // namespace

Motion::Motion(float mass) : mass(mass) {
  pressures.reserve(kUsualPressures);
  links.reserve(kUsualLinks);
}

Motion::~Motion() = default;

btVector3 Motion::CenterOfMass() const {
  return centerOfMass ? *centerOfMass : proxy->compound->CenterOfMass();
}

void Motion::Weigh(float solved) {
  rigid.setMassProps(solved, InertiaOfOneKilogram(*proxy->compound) * solved);
  // `setMassProps` changes only the inertia in the body's own axes, so the one in world axes is
  // refreshed here.
  rigid.updateInertiaTensor();
}

}  // namespace engine
