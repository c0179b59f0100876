#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "player/items/item.h"

namespace player {

/// Makes its object one of the belongings that a new game finds already placed.
/// In data, on an empty object: `<starting-item item="case1" holds="mainboard1 cpu1"/>`.
class StartingItem : public engine::Component {
 public:
  StartingItem(engine::Object& object, const engine::DataNode& node);

  const Item& item;
  const std::vector<const Item*> holds;
};

/// For a new game: gives each of them its record.
void SaveStartingItems();

}  // namespace player
