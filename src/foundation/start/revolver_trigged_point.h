#pragma once

#include "engine/physics/collider.h"
#include "foundation/start/game_start_manager.h"

namespace foundation {

/// The trigger outside the first home's door, at which the player hears the shot.
class RevolverTriggedPoint : public engine::Component, public engine::ContactListener {
 public:
  RevolverTriggedPoint(engine::Object& object, GameStartManager& gameStartManager)
      : Component(object), gameStartManager(gameStartManager) {}

 private:
  void OnTriggerEnter(engine::Object& other) override {
    if (other.tag == "Player") gameStartManager.TriggedRevolverSfx();
  }

  GameStartManager& gameStartManager;
};

}  // namespace foundation
