#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace computer {

class PanelStats;

/// The games that the player owns, and the one that is open.
class SteamLibrary : public engine::Component, public engine::Shared<SteamLibrary> {
 public:
  explicit SteamLibrary(engine::Object& object);

  /// Shows the entries of the games that are owned, and hides the others.
  void CheckGamesList();
  /// Its window opens from its entry in the library.
  void AddGame(std::string_view id, PanelStats& window);
  void OpenGame(std::string_view id);
  void ShutdownGame() { openedGame.clear(); }

  /// Parallel: each game's name, under which its ownership is stored, and its entry.
  std::vector<std::string> gameNames;
  std::vector<engine::Object*> games;
  /// The id of the game that is open, or empty.
  std::string openedGame;

 private:
  void Start() override { CheckGamesList(); }
  void Play(std::size_t game);

  std::vector<engine::Ref<PanelStats>> windows;  // parallel to the entries
  engine::Object& noGamesObj = Find("noGamesObj");
};

}  // namespace computer
