#pragma once

#include "engine/core/shared.h"
#include "player/items/item_saver.h"

namespace player {

/// Saves the player's belongings that stand or lie in the world, and brings them back.
class SavedObjects : public engine::Component, public engine::Shared<SavedObjects> {
 public:
  static constexpr int kRecords = 2500;

  using Component::Component;

  /// What was bought and left lying gets its record here. What is held is its cell's to save.
  void Save();
  /// The saved objects take the place of those that a new game starts with.
  void Load();

  RecordPool saveSlots{"SavedObjects", kRecords};
};

}  // namespace player
