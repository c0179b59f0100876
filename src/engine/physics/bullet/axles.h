#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <memory>
#include <vector>

#include "engine/physics/bullet/space.h"

namespace engine {

class Wheel;

/// The wheels of one body, which Bullet's ray-cast vehicle rolls over the world, casting its rays in the
/// space where the body is.
struct Axles : btVehicleRaycaster {
  explicit Axles(Motion& chassis) : chassis(chassis) { near.reserve(kNearReserved); }

  void Add(Wheel& wheel);
  void Remove(Wheel& wheel);
  /// Holds the body up on its springs, and drives, steers and brakes it, for a slice of a step.
  void Roll(const Space& world, float dt);

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

  Motion& chassis;
  std::vector<Wheel*> wheels;

 private:
  void Build();

  std::unique_ptr<btRaycastVehicle> vehicle;  // made again when the wheels change
  btRaycastVehicle::btVehicleTuning tuning;
  const Space* space = nullptr;
  // What the rays of this slice may meet, found once for all the wheels: in and under the body.
  static constexpr std::size_t kNearReserved = 64;
  std::vector<const Proxy*> near;
  Volume nearVolume;
  bool isNearFound = false;
};

}  // namespace engine
