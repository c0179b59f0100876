// What the night saves, and what a continued game loads. The order of the lines matters.

#include "foundation/day/save_manager.h"
#include "foundation/needs/player_stats.h"
#include "player/player_controller.h"
#include "scenes/day.h"

namespace scenes {
namespace {

using foundation::PlayerStats;
using foundation::SaveManager;

void Save() {
  PlayerStats::Instance->SaveStats();
  player::PlayerController::Instance->SavePlayer();
}

void Load() {
  PlayerStats::Instance->LoadStats();
  player::PlayerController::Instance->LoadPlayer();
}

}  // namespace

void BindSaving() {
  SaveManager::Instance->saving.Listen(Save);
  SaveManager::Instance->loading.Listen(Load);
}

}  // namespace scenes
