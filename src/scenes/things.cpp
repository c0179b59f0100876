/*
 * Builds the player's ray out of the crosshair, the hand's progress bar and the action tables,
 * then gives that ray to the action buttons.
 */
#include "scenes/things.h"

#include "player/hand/hand_progress_bar.h"
#include "player/items/saved_objects.h"
#include "player/player_controller.h"
#include "player/ray/action_buttons.h"
#include "player/ray/crosshair.h"
#include "player/ray/player_ray.h"
#include "scenes/scenes.h"

namespace scenes {

void AddRay(engine::Object& root) {
  auto& crosshair = AddScreen(root, "hud/crosshair").Add<player::Crosshair>();
  auto& progressBar =
      AddScreen(root, "hud/hand_progress").Find("handProgressBar").Add<player::HandProgressBar>();
  engine::Object& managers = root.Find("Managers");
  managers.Add<player::SavedObjects>();
  auto& ray = managers.Add<player::PlayerRay>(crosshair, progressBar, AllRayActions());
  // Saving and the skill listener reach the ray through the controller, so this must be set before
  // either runs.
  player::PlayerController::Instance->playerRay = ray;
  AddScreen(root, "hud/action_buttons").Add<player::ActionButtons>(ray);
}

}  // namespace scenes
