/*
 * Passes the player's ability to walk on to the controls and the mouse look each frame, and
 * withdraws mouse look on hiding.
 */
#include "player/walking/walking_controls.h"

#include "engine/input/input.h"
#include "player/player_controller.h"

namespace player {

void WalkingControls::LateUpdate(float) {
  const bool canWalk = PlayerController::Instance->CanWalk();
  controls.SetActive(canWalk);
  engine::Input::Instance->allowsMouseLook = canWalk;
}

void WalkingControls::OnHide() { engine::Input::Instance->allowsMouseLook = false; }

}  // namespace player
