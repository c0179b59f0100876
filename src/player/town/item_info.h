#pragma once

#include <string>

#include "engine/scene/object.h"

namespace player {

/// Labels a fixed object, such as a door or a counter, for the player's ray.
/// In data, on the object with the collider: `<fixture title="ATM" action="atm"/>`.
class ItemInfo : public engine::Component {
 public:
  ItemInfo(engine::Object& object, std::string showedName, std::string itemTag);
  ItemInfo(engine::Object& object, const engine::DataNode& node);

  std::string showedName;
  std::string itemTag;  // chooses the action
};

}  // namespace player
