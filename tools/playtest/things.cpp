/*
 * Turns words such as `tag:door` into scene objects, and objects back into such words. One table
 * pairs a prefix with a function that reads the matching word from an object. Finding, listing and
 * describing all go through that table, so a new row reaches all three. Both searches walk the
 * tree down from the scene root.
 */
#include "tools/playtest/things.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "player/items/parts.h"
#include "player/town/item_info.h"
#include "player/town/place.h"
#include "tools/playtest/command.h"

namespace playtest {
namespace {

using engine::Object;

struct Selector {
  std::string_view prefix;
  /// What an object answers to after the prefix, or nothing.
  std::string_view (*wordOf)(const Object&);
};

std::string_view NameOf(const Object& object) { return object.name; }

// The object's own tag is read only when it has no ItemInfo.
std::string_view TagOf(const Object& object) {
  const auto* info = object.Get<player::ItemInfo>();
  return info ? info->itemTag : object.tag;
}

std::string_view PlaceOf(const Object& object) {
  const auto* place = object.Get<player::Place>();
  return place ? place->kind : std::string_view();
}

// An item that is being carried answers to nothing, so neither `item:` nor `group:` finds it. The
// view points into the Parts and must not outlive them.
template <std::string player::Item::*field>
std::string_view OfItem(const Object& object) {
  const auto* part = object.Get<player::Parts>();
  return part && !part->IsCarried() ? part->item.*field : std::string_view();
}

constexpr Selector kSelectors[] = {{"name:", NameOf},
                                   {"tag:", TagOf},
                                   {"place:", PlaceOf},
                                   {"item:", OfItem<&player::Item::itemName>},
                                   {"group:", OfItem<&player::Item::itemGroup>}};

// Parents come before their children. An inactive object cuts off its whole branch, whatever the
// state of its children.
template <class Test>
void Collect(Object& object, const Test& passes, std::vector<Object*>& found) {
  if (!object.IsActive()) return;
  if (passes(object)) found.push_back(&object);
  for (const auto& child : object.Children()) Collect(*child, passes, found);
}

}  // namespace

Object* FindThing(std::string_view thing) {
  const auto* selector =
      std::ranges::find_if(kSelectors, [&](auto& row) { return thing.starts_with(row.prefix); });
  if (selector == std::end(kSelectors)) throw Failure("'{}' is not a THING", thing);
  std::vector<Object*> found;
  // `tag:atm` leaves `atm`, which has to equal the object's word in full, so `tag:at` would not
  // find it.
  const std::string_view word = thing.substr(selector->prefix.size());
  Collect(
      engine::SceneRoot(), [&](const Object& object) { return selector->wordOf(object) == word; }, found);
  // std::ranges::min needs at least one element, so the empty case has to leave first.
  if (found.empty()) return nullptr;

  const engine::Camera* camera = engine::Camera::OnScreen();
  const engine::Vec3 eye = camera ? camera->object.Position() : engine::Vec3();
  return std::ranges::min(found, {},
                          [&](const Object* object) { return glm::distance(object->Position(), eye); });
}

std::vector<Object*> ThingsNear(engine::Vec3 point, float metres) {
  const auto distance = [&](const Object* object) { return glm::distance(object->Position(), point); };
  const auto isNearThing = [&](const Object& object) {
    const auto answers = [&](const Selector& row) {
      // A name alone does not make an object count. The row is recognised by its function, not its
      // prefix.
      return row.wordOf != NameOf && !row.wordOf(object).empty();
    };
    return distance(&object) <= metres && std::ranges::any_of(kSelectors, answers);
  };
  std::vector<Object*> found;
  Collect(engine::SceneRoot(), isNearThing, found);
  // Stable, so things equally far away keep their tree order.
  std::ranges::stable_sort(found, {}, distance);
  return found;
}

std::string DescribeThing(const Object& object) {
  std::string words;
  for (const auto& [prefix, wordOf] : kSelectors) {
    if (!wordOf(object).empty()) words.append(words.empty() ? "" : " ").append(prefix).append(wordOf(object));
  }
  return words;
}

}  // namespace playtest
