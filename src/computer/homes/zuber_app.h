#pragma once

#include <array>

#include "engine/scene/object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"

namespace computer {

/// The ride application: a car to one of the five homes for $50 from the card, behind the fade. It leaves the
/// player outside the home's front door, so that a home that is not bought never shuts them in.
class ZuberApp : public engine::Component {
 public:
  static constexpr int kHomes = 5;
  static constexpr float kRidePrice = 50;

  /// `town` holds the homes "home1" to "home5", each with its "arrival" before the front door.
  ZuberApp(engine::Object& object, engine::Object& town);

  void Go();

  bool teleportRoutineOn = false;

 private:
  void Update(float dt) override;
  void OnHide() override;
  engine::Routine TeleportRoutine();
  /// Gets up from the computer, moves the player and lifts the fade; each once.
  void Arrive();
  void EndRide();

  engine::Text& moneyTxt = Find<engine::Text>("moneyTxt");
  engine::Slider& locationSlider = Find<engine::Slider>("locationSlider");
  engine::Object& exitComputerInfo = Find("exitComputerInfo");
  std::array<engine::Object*, kHomes> house{};
  std::array<engine::Object*, kHomes> houseTeleportPos{};
  engine::Object* destination = nullptr;
};

}  // namespace computer
