#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "player/items/item.h"

namespace player {

/// An item on show in a shop: it has the item's look and name, but is a fixture until it is paid for.
/// In data, on an empty object: `<ware item="pill1" action="buypill"/>`.
class Ware : public engine::Component {
 public:
  Ware(engine::Object& object, const engine::DataNode& node);

  /// For cash. The item is left loose in its place, and the ware is gone until it is restocked.
  void Buy(float price, float registerVolume);

  const Item& item;
};

/// Puts the sold wares with that action back on show.
void RestockWares(std::string_view action);

}  // namespace player
