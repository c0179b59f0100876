/*
 * Runs a wash as a countdown: StartWashMachine sets the timer and starts the hum, and Update turns
 * the rotor until the time is up, then cleans the contents. The timer is the only sign that a wash
 * is running. At the end the shared panel is told, since it shows copies of the contents.
 */
#include "home/laundry/washing_machine.h"

#include "engine/text/translation.h"
#include "foundation/hud/character_info.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/language.h"
#include "home/laundry/washing_machine_manager.h"
#include "player/ray/actions.h"

namespace home {
namespace {

using engine::Tr;

constexpr float kWashSeconds = 100;
constexpr float kRotorDegreesPerSecond = 300;
constexpr float kHumRange = 9;

}  // namespace

WashingMachine::WashingMachine(engine::Object& object)
    : Container(object, NumberedPlaces(3, {"savewashingmachineslot"}, {"savewashingmachineduration"})) {
  machineStartSource.sound = engine::Sound("washerHum");
  machineStartSource.loop = true;
  machineStartSource.range = kHumRange;
}

void WashingMachine::StartWashMachine() {
  if (IsEmpty()) {
    // A warning in English; in the other languages the player thinks it.
    const std::string_view empty = Tr("The washing machine is empty");
    return foundation::StoredLanguage().code == "en" ? foundation::Warn(empty) : foundation::Think(empty);
  }
  // Calling this during a wash would begin the full time again; the panel disables its button
  // meanwhile.
  machineWashTimer = kWashSeconds;
  machineStartSource.Play();
}

void WashingMachine::Update(float dt) {
  if (!IsWashing()) return;
  // Normalized each time, because rounding errors would otherwise build up over many small turns.
  // At 60 frames a second each turn is 5 degrees.
  rotor.SetLocalRotation(
      glm::normalize(rotor.LocalRotation() * engine::Euler({0, 0, kRotorDegreesPerSecond * dt})));
  machineWashTimer -= dt;
  // Passed only in the update in which the timer runs out, so the steps below happen once for each
  // wash.
  if (IsWashing()) return;

  machineStartSource.Stop();
  for (player::StoredItem& stored : items) stored.durability = 0;
  WashingMachineManager::Instance->WashEnded(*this);
}

std::string_view WashingMachine::WhyNotStowed(player::Stowing stowing) const {
  if (IsEmpty()) return {};
  return stowing == player::Stowing::fromHand ? Tr("There are clothes in the washing machine")
                                              : Tr("There are items in the Washing machine");
}

void UseWashingMachine(player::Parts& part) {
  if (player::Offer(foundation::Prompt::F, Tr("Press to open washer")))
    WashingMachineManager::Instance->Open(part.object.Require<WashingMachine>());
}

}  // namespace home
