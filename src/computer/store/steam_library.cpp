/*
 * Builds a library entry for each game in the table and shows the ones that are owned.
 * `gameNames`, `games` and `windows` are filled together and share one index, which each play
 * button keeps for its click. A button stays off until AddGame hands over the game's window. A
 * click then opens that window through the camera and notes the id as the open game.
 */
#include "computer/store/steam_library.h"

#include <algorithm>

#include "computer/desktop/computer_camera.h"
#include "computer/desktop/panel_stats.h"
#include "computer/store/game_table.h"
#include "computer/store/steem.h"
#include "engine/data/data_node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/row_template.h"
#include "engine/ui/text.h"

namespace computer {

SteamLibrary::SteamLibrary(engine::Object& object) : Component(object) {
  auto& libraryObj = Find<engine::RowTemplate>("libraryObj");
  for (const GameEntry& game : GameTable()) {
    engine::Object& entry = libraryObj.Add();
    entry.name = game.id;
    ShowCover(entry, game);
    entry.Find<engine::Text>("descriptionTxt").SetTranslated(game.description);
    // Read before the push, so it is the entry's own place: 0 for the first game.
    const std::size_t index = games.size();
    auto& playBtn = entry.Find<engine::Button>("playBtn");
    playBtn.clicked.Listen(*this, [this, index] { Play(index); });
    playBtn.SetInteractable(false);  // until the game's window is there
    gameNames.push_back(game.gameName);
    games.push_back(&entry);
    windows.emplace_back();
  }
}

void SteamLibrary::CheckGamesList() {
  bool any = false;
  for (std::size_t i = 0; i < gameNames.size(); ++i) {
    // The same key as OwnershipKey(), so a finished download shows at the next check.
    const bool owned = engine::Key<std::string>{gameNames[i]}.Is(GameEntry::kOwned);
    games[i]->SetActive(owned);
    any = any || owned;
  }
  noGamesObj.SetActive(!any);
}

void SteamLibrary::AddGame(std::string_view id, PanelStats& window) {
  const auto entry = std::ranges::find(games, id, [](const engine::Object* game) { return game->name; });
  if (entry == games.end()) throw engine::DataError("no game in the store has the id " + std::string(id));
  const auto index = static_cast<std::size_t>(entry - games.begin());
  windows[index] = window;
  (*entry)->Find<engine::Button>("playBtn").SetInteractable(true);
}

void SteamLibrary::OpenGame(std::string_view id) { openedGame = id; }

void SteamLibrary::Play(std::size_t game) {
  PanelStats* window = windows[game].Get();
  // With no window nothing opens, and the open game's id stays as it was.
  if (!window) return;
  ComputerCamera::Instance->OpenComputerPanel(*window);
  OpenGame(games[game]->name);
}

}  // namespace computer
