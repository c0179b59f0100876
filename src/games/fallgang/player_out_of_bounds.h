#pragma once

#include "engine/core/event.h"
#include "engine/physics/collider.h"

namespace engine {
class ActiveRagdoll;
}  // namespace engine

namespace games {

/// The water under the obstacle course. A bean that falls in comes back at the reset point, going on as it
/// went, and the camera comes with it.
class PlayerOutOfBounds : public engine::Component, public engine::ContactListener {
 public:
  /// On a trigger volume.
  PlayerOutOfBounds(engine::Object& volume, engine::ActiveRagdoll& ragdoll, engine::Object& resetPoint,
                    engine::Object& cam, bool instantCameraUpdate);

  /// Brings the bean back to the reset point, whatever it is doing.
  void ResPawnForce();

  engine::Object& resetPoint;
  engine::Object& cam;
  const bool instantCameraUpdate;
  /// While a respawn is under way.
  bool checkedTrigger = false;

  /// The bean has fallen in, where it touched the water: just before it comes back.
  engine::Event<engine::Vec3> fellIn;

 private:
  void OnTriggerEnter(engine::Object& other) override;

  engine::Ref<engine::ActiveRagdoll> ragdoll;
  engine::Vec3 velocity{0};  // the bodies', which each takes in turn, so the last one's stays
};

}  // namespace games
