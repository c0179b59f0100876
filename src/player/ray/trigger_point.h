#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "player/items/parts.h"

namespace player {

/// A volume before the player's feet. What lies in it is within reach even when the crosshair is on the floor
/// or a wall, or on nothing: the ray then offers it, without its name.
/// In data: `<trigger-point size="0.6 0.6 0.6" at="0 0.3 0.5"/>`, from the feet.
class TriggerPoint : public engine::Component, public engine::ContactListener {
 public:
  TriggerPoint(engine::Object& object, const engine::DataNode& tuning);

  /// What entered last, or the first that is still there once that has gone; none after something that is
  /// no belonging has come in.
  engine::Ref<Parts> currentPart;

 private:
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;

  /// With an empty entry for whatever came in that is no belonging.
  std::vector<engine::Ref<Parts>> partsList;
};

}  // namespace player
