#pragma once

#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/core/string_map.h"
#include "engine/scene/template.h"
#include "player/items/item.h"

namespace player {

class ItemSaver;
class Parts;

/// The catalogue: every item of `data/items/`, and the template that makes an object of it.
class AllGameObjets : public engine::Component, public engine::Shared<AllGameObjets> {
 public:
  /// By item group: what its objects have besides their model and their `Parts`.
  using GroupAdditions = engine::StringMap<engine::Template::Build>;

  explicit AllGameObjets(engine::Object& object, GroupAdditions additions = {});

  /// None for an id that names no item, as a stored one may.
  const Item* FindItem(std::string_view id) const;
  /// The item that an attribute of a data file names, which must exist.
  const Item& ReadItem(const engine::DataNode& node, std::string_view attribute) const;
  /// The same for a list of ids, which may be absent.
  std::vector<const Item*> ReadItems(const engine::DataNode& node, std::string_view attribute) const;

  engine::Template TemplateOf(const Item& item) const;
  /// A new, loose object in the world.
  Parts& Spawn(const Item& item, const engine::Pose& pose) const;
  /// The object of a saved record, or none for an id that names no item.
  engine::Object* SpawnItem(std::string_view itemID, const engine::Pose& pose, ItemSaver& saveSlot) const;

  const std::vector<Item> allItems;
  /// The parent of what has been put into the world.
  engine::Object& belongings = object.AddChild("Belongings");

 private:
  GroupAdditions additions;
};

}  // namespace player
