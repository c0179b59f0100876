#include "tools/playtest/things.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "player/town/item_info.h"
#include "player/town/place.h"
#include "tools/playtest/command.h"

namespace playtest {
namespace {

using engine::Object;

struct Selector {
  std::string_view prefix;
  bool (*matches)(const Object&, std::string_view);
};

bool HasName(const Object& object, std::string_view name) { return object.name == name; }

bool HasTag(const Object& object, std::string_view tag) {
  const auto* info = object.Get<player::ItemInfo>();
  return object.tag == tag || (info && info->itemTag == tag);
}

bool IsPlace(const Object& object, std::string_view kind) {
  const auto* place = object.Get<player::Place>();
  return place && place->kind == kind;
}

constexpr Selector kSelectors[] = {{"name:", HasName}, {"tag:", HasTag}, {"place:", IsPlace}};

void Collect(Object& object, const Selector& selector, std::string_view word, std::vector<Object*>& found) {
  if (!object.IsActive()) return;
  if (selector.matches(object, word)) found.push_back(&object);
  for (const auto& child : object.Children()) Collect(*child, selector, word, found);
}

}  // namespace

Object* FindThing(std::string_view thing) {
  const auto* selector =
      std::ranges::find_if(kSelectors, [&](auto& row) { return thing.starts_with(row.prefix); });
  if (selector == std::end(kSelectors)) throw Failure("'{}' is not a THING", thing);
  std::vector<Object*> found;
  Collect(engine::SceneRoot(), *selector, thing.substr(selector->prefix.size()), found);
  if (found.empty()) return nullptr;

  const engine::Camera* camera = engine::Camera::OnScreen();
  const engine::Vec3 eye = camera ? camera->object.Position() : engine::Vec3();
  return std::ranges::min(found, {},
                          [&](const Object* object) { return glm::distance(object->Position(), eye); });
}

}  // namespace playtest
