#pragma once

#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/ui/controls/button.h"
#include "player/bag/container_panel.h"

namespace home {

class WashingMachine;

/// The one panel that all washing machines share. It may be closed and opened again during a wash.
class WashingMachineManager : public player::ContainerPanel, public engine::Shared<WashingMachineManager> {
 public:
  explicit WashingMachineManager(engine::Object& object);

  /// The machine has finished, so what the cells show of it is clean too.
  void WashEnded(const WashingMachine& machine);

 private:
  void LateUpdate(float dt) override;
  void StartWM();
  WashingMachine& CurrentWashingMachine() const;

  engine::Button& washBtn = panel.Find<engine::Button>("washBtn");
  engine::Text& timerTxt = panel.Find<engine::Text>("timerTxt");
  engine::Object& workingObj = panel.Find("workingObj");
  engine::Object& workingStatus = panel.Find("workingStatus");
  engine::Object& closedStatus = panel.Find("closedStatus");
  engine::LastValue<float> shownSeconds;
};

}  // namespace home
