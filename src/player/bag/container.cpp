/*
 * Holds items in a fixed number of places and saves them under a name, with an item key and a
 * durability key for each place.
 */
#include "player/bag/container.h"

#include <algorithm>

#include "engine/core/log.h"
#include "player/items/all_game_objets.h"

namespace player {
namespace {

constexpr std::string_view kEmpty = "empty";

}  // namespace

// Members are initialised in the order of their declaration, so items takes its size from the
// argument before that is moved away.
Container::Container(engine::Object& object, std::vector<PlaceKeys> keys)
    : Component(object), items(keys.size()), keys(std::move(keys)) {}

std::vector<Container::PlaceKeys> Container::NumberedPlaces(int count, engine::Key<std::string> item,
                                                            engine::Key<float> durability) {
  std::vector<PlaceKeys> places;
  for (int number = 1; number <= count; ++number)
    places.push_back({item.Numbered(number), durability.Numbered(number)});
  return places;
}

bool Container::IsEmpty() const { return std::ranges::none_of(items, &StoredItem::item); }

void Container::Save(std::string_view name) const {
  for (std::size_t i = 0; i < items.size(); ++i) {
    // An empty place is written out as such, because Load leaves a place alone when nothing was
    // saved for it. Its old durability stays in the store, but Load does not read it.
    keys[i].item.Of(name).Set(items[i] ? items[i].item->itemName : kEmpty);
    if (items[i]) keys[i].durability.Of(name).Set(items[i].durability);
  }
}

void Container::Load(std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string id = keys[i].item.Of(name).Get();
    if (id == kEmpty) {
      items[i] = {};
    } else if (const Item* item = AllGameObjets::Instance->FindItem(id)) {
      items[i] = {item, keys[i].durability.Of(name).Get()};
    } else if (!id.empty()) {
      engine::Log("A place of {} is skipped: there is no item '{:.40}'", name, id);
    }
  }
}

}  // namespace player
