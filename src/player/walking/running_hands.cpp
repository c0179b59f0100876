/*
 * Copies the hands model chosen by the player's gender, then sets its "run" flag each frame from
 * the player's movement and hand slot.
 */
#include "player/walking/running_hands.h"

#include "engine/animation/animator.h"
#include "engine/model/models.h"
#include "foundation/gender.h"
#include "player/bag/inventory.h"
#include "player/player_controller.h"
#include "player/walking/first_person_controller.h"

namespace player {
namespace {

constexpr float kLongestStride = 0.15f;  // seconds in the air

}  // namespace

void RunningHands::Start() {
  const auto model = engine::Models::Instance->Get(foundation::PlayerIsWoman() ? "hands-woman" : "hands-man");
  hands = model.Copy(object).Require<engine::Animator>();
}

void RunningHands::Update(float) {
  const FirstPersonController& legs = PlayerController::Instance->firstPersonController;
  // The air time allowance keeps the hands running through short hops: 0.1 seconds passes, 0.2
  // does not.
  hands->SetBool("run", legs.IsRunning() && legs.InAirTimer() <= kLongestStride &&
                            !Inventory::Instance->HandSlot.myItem);
}

}  // namespace player
