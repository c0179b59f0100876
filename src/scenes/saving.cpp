// What the night saves, and what a continued game loads. The order of the lines matters.

#include "foundation/day/save_manager.h"
#include "foundation/needs/player_stats.h"
#include "player/items/saved_objects.h"
#include "player/player_controller.h"
#include "player/ray/player_ray.h"
#include "scenes/day.h"

namespace scenes {
namespace {

using foundation::PlayerStats;
using foundation::SaveManager;

void Save() {
  player::PlayerController::Instance->playerRay->hand.SaveHand();
  player::SavedObjects::Instance->Save();
  PlayerStats::Instance->SaveStats();
  player::PlayerController::Instance->SavePlayer();
}

void Load() {
  // Records load first: the objects that they make must exist before their contents do.
  player::SavedObjects::Instance->Load();
  PlayerStats::Instance->LoadStats();
  player::PlayerController::Instance->LoadPlayer();
}

}  // namespace

void BindSaving() {
  SaveManager::Instance->saving.Listen(Save);
  SaveManager::Instance->loading.Listen(Load);
}

}  // namespace scenes
