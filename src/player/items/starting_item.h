#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "player/items/item.h"

namespace player {

/// Marks where a new game finds one of the player's belongings.
/// In data, on an empty object: `<starting-item item="case1" holds="mainboard1 cpu1"/>`.
class StartingItem : public engine::Component {
 public:
  StartingItem(engine::Object& object, const engine::DataNode& node);

  const Item& item;
  const std::vector<const Item*> holds;
};

}  // namespace player
