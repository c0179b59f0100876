#pragma once

#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "player/items/item.h"

namespace player {

/// The catalogue: every item of `data/items/`.
class AllGameObjets : public engine::Component, public engine::Shared<AllGameObjets> {
 public:
  explicit AllGameObjets(engine::Object& object);

  /// None for an id that names no item, as a stored one may.
  const Item* FindItem(std::string_view id) const;
  /// The item that an attribute of a data file names, which must exist.
  const Item& ReadItem(const engine::DataNode& node, std::string_view attribute) const;
  /// The same for a list of ids, which may be absent.
  std::vector<const Item*> ReadItems(const engine::DataNode& node, std::string_view attribute) const;

  const std::vector<Item> allItems;
};

}  // namespace player
