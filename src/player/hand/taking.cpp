/*
 * Tells a tap from a long press with one timer, which HoldToBag advances and Step judges on
 * release. Up to 9 the release takes the object into the hand, and at 110 it goes into the bag
 * without waiting for the release. A release in between does nothing but reset the timer.
 */
#include "player/hand/taking.h"

#include "engine/input/input.h"
#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/skills.h"
#include "player/bag/inventory.h"
#include "player/hand/hand.h"
#include "player/ray/actions.h"

namespace player {
namespace {

using engine::ButtonDown;
using engine::Tr;
using foundation::AudioManager;
using foundation::Clip;
using foundation::Warn;

constexpr float kTimerSpeed = 50;
constexpr float kTapLimit = 9;  // a longer press is no tap
constexpr float kRingStart = 10;
constexpr float kRingFull = 110;

constexpr foundation::SkillKey kHandSkills[] = {{"fasthandskill1"}, {"fasthandskill2"}, {"fasthandskill3"}};
constexpr float kRingSpeeds[] = {1, 1.5f, 2, 3};  // by `handSpeed`

}  // namespace

void Taking::SetHandSeped() {
  // Counts down to the highest skill learned, even if a lower one is missing. The result of 0 to 3
  // is the index into kRingSpeeds.
  handSpeed = std::ssize(kHandSkills);
  while (handSpeed > 0 && !foundation::HasLearned(kHandSkills[handSpeed - 1])) --handSpeed;
}

std::optional<float> Taking::Progress() const {
  if (_takeItemTimer < kRingStart) return std::nullopt;
  return engine::InverseLerp(kRingStart, kRingFull, _takeItemTimer);
}

void Taking::Step(Parts& part, float dt) {
  if (part.item.lockableItem && ButtonDown("lock")) part.locked = !part.locked;

  // The frame in which the button goes down had passed before the press, so it does not count toward it.
  if (ButtonDown("E")) {
    _MyPartsSaveItem = part;
  } else if (engine::ButtonHeld("E")) {
    HoldToBag(part, dt);
  } else {
    // The press must have begun on this same object, so sliding the aim onto another one does not
    // take it. The timer is judged before Reset clears it.
    if (engine::ButtonUp("E") && _MyPartsSaveItem == &part && _takeItemTimer <= kTapLimit) TakeIntoHand(part);
    Reset();
  }
}

void Taking::HoldToBag(Parts& part, float dt) {
  if (std::exchange(potantialTakeableItem, &part.item) != &part.item) Reset();
  // The first 10 units take 0.2 seconds at any skill, so the tap limit stays the same. The other
  // 100 take 2 seconds at speed 1 and about 0.67 at speed 3.
  _takeItemTimer += dt * kTimerSpeed * (_takeItemTimer > kRingStart ? kRingSpeeds[handSpeed] : 1);
  if (_takeItemTimer >= kRingFull) PutIntoBag(part);
}

void Taking::PutIntoBag(Parts& part) {
  if (!Inventory::Instance->InventoryIsEmpty()) return Refuse(Tr("I can't carry more items"));
  if (const auto refusal = part.WhyNotStowed(Stowing::fromWorld); !refusal.empty()) return Warn(refusal, 2);
  Reset();
  Inventory::Instance->AddItem(part.item, part.durability);
  part.Tell(&ItemBehaviour::OnStowed);
  part.PutAway();
  AudioManager::Instance->PlaySound(Clip::takeInventory, 0.3f);
}

void Taking::TakeIntoHand(Parts& part) {
  // Asks the cell and not the hand's object, which follows a change of the cell only after a
  // delay.
  if (Inventory::Instance->HandSlot.myItem) return Refuse(Tr("I already carry things in my hand"));
  if (part.locked) return Refuse(Tr("You must unlock the item first"));
  hand.Take(part);
  AudioManager::Instance->PlaySound(Clip::takeHand, 0.3f);
}

}  // namespace player
