#pragma once

#include "engine/scene/object.h"
#include "player/items/item.h"

namespace player {

/// An item on show in a shop: it has the item's look and name, but is a fixture until it is paid for.
/// In data, on an empty object: `<ware item="pill1" action="buypill"/>`.
class Ware : public engine::Component {
 public:
  Ware(engine::Object& object, const engine::DataNode& node);

  const Item& item;
};

}  // namespace player
