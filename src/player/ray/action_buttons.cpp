/*
 * Matches the action buttons to the game each frame, polling the player, the tips and the ray
 * instead of waiting for events. It keeps no state of its own, so a button follows its condition
 * by the next LateUpdate.
 */
#include "player/ray/action_buttons.h"

#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "player/player_controller.h"
#include "player/ray/player_ray.h"

namespace player {

using foundation::Prompt;

ActionButtons::ActionButtons(engine::Object& object, const PlayerRay& ray)
    : Component(object),
      ray(ray),
      useHandInfo(Find<engine::Text>("fInfo/caption")),
      placeButton(Find<engine::Button>("buildHandInfo/BuildButton")) {}

void ActionButtons::LateUpdate(float) {
  buttons.SetActive(PlayerController::Instance->CanWalk());
  ShowPromptButtons();
  ShowLock();

  const bool isPlacing = static_cast<bool>(ray.building.buildableItem);
  // Placing takes precedence: the two hand panels are never both switched on, even if the hand is
  // ready.
  handItemInfo.SetActive(ray.hand.IsReady() && !isPlacing);
  buildHandInfo.SetActive(isPlacing);
  placeButton.SetInteractable(ray.building.IsBuildable());
}

void ActionButtons::ShowPromptButtons() {
  const foundation::TipManager& tips = *foundation::TipManager::Instance;
  const HandUse* handUse = ray.UseOfHand();
  eInfo.SetActive(tips.IsShowing(Prompt::E));
  // F serves both a tip and the item in hand, so either one is enough to show it.
  fInfo.SetActive(tips.IsShowing(Prompt::F) || handUse);
  cInfo.SetActive(tips.IsShowing(Prompt::C));
  useHandInfo.SetText(handUse ? engine::Tr(handUse->caption) : "");
}

void ActionButtons::ShowLock() {
  const Parts* part = ray.AimedPart();
  const bool isLockable = part && part->item.lockableItem;
  // `isLockable` also guards the null `part`. With no lockable part in aim, both signs are hidden.
  lockedUI.SetActive(isLockable && part->locked);
  unlockedUI.SetActive(isLockable && !part->locked);
}

}  // namespace player
