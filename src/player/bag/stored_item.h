#pragma once

namespace player {

struct Item;

/// What one place of a container holds: an item, or none.
struct StoredItem {
  explicit operator bool() const { return item != nullptr; }

  const Item* item = nullptr;
  float durability = 0;  // how spoiled, dirty or worn it is, from 0 to 100
};

}  // namespace player
