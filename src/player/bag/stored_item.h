#pragma once

#include <algorithm>

namespace player {

struct Item;

/// The durability of what could not be more spoiled, dirty or worn. What is fresh has 0.
inline constexpr float kWorstDurability = 100;

inline void Worsen(float& durability, float amount) {
  durability = std::min(durability + amount, kWorstDurability);
}

/// What one place of a container holds: an item, or none.
struct StoredItem {
  explicit operator bool() const { return item != nullptr; }
  bool operator==(const StoredItem&) const = default;

  const Item* item = nullptr;
  float durability = 0;
};

}  // namespace player
