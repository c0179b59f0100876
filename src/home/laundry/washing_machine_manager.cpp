/*
 * Connects the shared washer panel to the machine that is open. The button starts a wash, and
 * LateUpdate shows the machine's state, which the machine itself keeps counting.
 */
#include "home/laundry/washing_machine_manager.h"

#include <cmath>

#include "engine/text/numbers.h"
#include "home/laundry/washing_machine.h"
#include "player/bag/slot.h"

namespace home {

WashingMachineManager::WashingMachineManager(engine::Object& object) : ContainerPanel(object, "home/washer") {
  washBtn.clicked.Listen(*this, &WashingMachineManager::StartWM);
}

WashingMachine& WashingMachineManager::CurrentWashingMachine() const {
  return current->object.Require<WashingMachine>();
}

void WashingMachineManager::StartWM() {
  // Must come before the start, which looks at the machine's own places: garments only in the
  // cells would count as empty.
  CopyToContainer();
  CurrentWashingMachine().StartWashMachine();
}

void WashingMachineManager::WashEnded(const WashingMachine& machine) {
  // A machine other than the one shown may finish, and must not clean these cells.
  if (current != &machine) return;
  for (player::Slot* slot : slots) slot->SetContent({slot->myItem, 0});
}

void WashingMachineManager::LateUpdate(float) {
  if (!current) return;
  const WashingMachine& machine = CurrentWashingMachine();
  const bool isWashing = machine.IsWashing();
  workingObj.SetActive(isWashing);
  workingStatus.SetActive(isWashing);
  closedStatus.SetActive(!isWashing);
  washBtn.SetInteractable(!isWashing);
  timerTxt.object.SetActive(isWashing);
  // The text is set only when the rounded second changes: 42.4 and 41.6 both show 42.
  if (shownSeconds.Changes(std::round(machine.SecondsLeft())))
    timerTxt.SetText(engine::Fixed(machine.SecondsLeft(), 0));
}

}  // namespace home
