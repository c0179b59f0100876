/*
 * Turns saving and loading into events that features answer, and marks in the store that a save
 * exists.
 */
#include "foundation/day/save_manager.h"

#include "engine/core/log.h"
#include "engine/store/key.h"

namespace foundation {
namespace {

constexpr engine::Key<std::string> kSavedGameStatus{"savedgamestatus"};
constexpr std::string_view kGameIsSaved = "gameissaved";

}  // namespace

bool HasSavedGame() { return kSavedGameStatus.Is(kGameIsSaved); }

void SaveManager::Save() {
  // Listeners write first, so that their values are in the store before the mark and the sync.
  saving.Raise();
  kSavedGameStatus.Set(kGameIsSaved);
  engine::Store::Instance->SyncAtCommit();
  engine::Log("saved");
}

void SaveManager::Load() {
  loading.Raise();
  engine::Log("loaded");
}

}  // namespace foundation
