#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/store/key.h"

namespace computer {

/// One of the games that the store sells: the same row for the store, the library and the game itself.
struct GameEntry {
  /// Where the store keeps that it is owned, so it never changes.
  std::string gameName;
  /// What the library opens it by, and what the stream asks of the open game.
  std::string id;
  std::string shownName;
  /// In English: what kind of game it is.
  std::string description;
  int price = 0;
  float gameGB = 0;
  /// The model on its cover, and the cover's colour.
  std::string cover;
  engine::Color color;

  /// "copleted" once its download has finished. It is never cleared.
  engine::Key<std::string> OwnershipKey() const { return {gameName}; }
  /// 50 from the moment it is paid for: a download that the player left is started again for free.
  engine::Key<int, std::string> BoughtKey() const { return engine::Key<int>{"bought"}.Of(gameName); }
  bool IsOwned() const { return OwnershipKey().Is(kOwned); }
  bool IsBought() const { return BoughtKey().Get() > 4; }

  static constexpr std::string_view kOwned = "copleted";
};

/// Every game, in the store's order, read once.
std::span<const GameEntry> GameTable();
/// None for an id that no game has.
const GameEntry* FindGame(std::string_view id);

}  // namespace computer
