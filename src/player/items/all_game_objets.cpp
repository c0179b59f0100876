/*
 * Reads the item data files into one constant list and makes world objects from its records. A
 * recursive reader flattens the files while the component is being built. After that the list
 * never changes, so the pointers and references that the lookups hand out stay valid as long as
 * the component does. Spawning goes from a record to a template of its model with `Parts`, then to
 * a copy under the shared parent.
 */
#include "player/items/all_game_objets.h"

#include <algorithm>

#include "engine/data/data_files.h"
#include "engine/model/models.h"
#include "player/items/parts.h"

namespace player {
namespace {

using engine::DataNode;

/// Reads an `<item>`, or an `<items>` whose attributes hold for all within it that do not say otherwise.
void CollectItems(DataNode node, std::vector<Item>& items) {
  if (node.kind == "item") {
    const std::string id = node.Text("id");
    // `items` gathers the records of all files, so an id must be unique in the whole folder, not
    // just in its own file.
    if (std::ranges::count(items, id, &Item::itemName) > 0) node.Fail("id", "is taken");
    // Stored lists of items, such as the shops' orders, put a space between ids.
    if (id.empty() || id.find_first_of(" \t\n") != std::string::npos) node.Fail("id", "must be one word");
    items.emplace_back(node);
    return;
  }
  node.ExpectKind("items");
  for (DataNode& child : node.children) {
    // What the child sets itself wins. A nested `<items>` receives the shared attributes too and
    // hands them on: with mass 2 outside and 3 on an inner group, the inner items get 3.
    for (const DataNode::Attribute& shared : node.attributes) {
      if (!child.Has(shared.name)) child.Set(shared);
    }
    CollectItems(std::move(child), items);
  }
}

std::vector<Item> LoadItems() {
  std::vector<Item> items;
  for (DataNode& file : engine::LoadDataFolder("items")) CollectItems(std::move(file), items);
  return items;
}

}  // namespace

AllGameObjets::AllGameObjets(engine::Object& object, GroupAdditions additions)
    : Component(object), allItems(LoadItems()), additions(std::move(additions)) {}

const Item* AllGameObjets::FindItem(std::string_view id) const {
  const auto item = std::ranges::find(allItems, id, &Item::itemName);
  return item == allItems.end() ? nullptr : &*item;
}

const Item& AllGameObjets::ReadItem(const DataNode& node, std::string_view attribute) const {
  const Item* item = FindItem(node.Text(attribute));
  if (!item) node.Fail(attribute, "names no item");
  return *item;
}

std::vector<const Item*> AllGameObjets::ReadItems(const DataNode& node, std::string_view attribute) const {
  std::vector<const Item*> items;
  for (const std::string& id : node.Get<std::vector<std::string>>(attribute, {})) {
    items.push_back(FindItem(id));
    if (!items.back()) node.Fail(attribute, "holds '" + id + "', which names no item");
  }
  return items;
}

engine::Template AllGameObjets::TemplateOf(const Item& item) const {
  // `std::cref` lets each `Parts` refer to the catalogue's own record instead of a copy.
  const engine::Template plain = engine::Models::Instance->Get(item.model).With<Parts>(std::cref(item));
  const auto addition = additions.find(item.itemGroup);
  return addition == additions.end() ? plain : plain.Then(addition->second);
}

Parts& AllGameObjets::Spawn(const Item& item, const engine::Pose& pose) const {
  return TemplateOf(item).Copy(belongings, pose).Require<Parts>();
}

engine::Object* AllGameObjets::SpawnItem(std::string_view itemID, const engine::Pose& pose,
                                         ItemSaver& saveSlot) const {
  const Item* item = FindItem(itemID);
  if (!item) return nullptr;
  Parts& part = Spawn(*item, pose);
  // Ties the object to the record it came from, so that `SaveItem` does not claim a second one.
  part.saveSlot = &saveSlot;
  return &part.object;
}

}  // namespace player
