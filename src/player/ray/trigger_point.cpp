/*
 * Lists what is inside the volume in order of entry, and keeps `currentPart` on the one to offer,
 * so that the ray has only to read it.
 */
#include "player/ray/trigger_point.h"

#include <algorithm>

namespace player {

using engine::Object;

TriggerPoint::TriggerPoint(Object& object, const engine::DataNode& tuning) : Component(object) {
  object.SetLayer("Player");  // which neither what is held nor a preview meets
  object.SetLocalPosition(tuning.Get<engine::Vec3>("at"));
  object.Add<engine::Collider>(engine::ColliderPiece{engine::BoxShape{tuning.Get<engine::Vec3>("size")}},
                               engine::Collider::Kind::trigger);
}

void TriggerPoint::OnTriggerEnter(Object& other) {
  Parts* part = other.Get<Parts>();
  // A null part matches an empty entry, so a second thing without `Parts` adds nothing and leaves
  // `currentPart` alone.
  if (std::ranges::find(partsList, part, &engine::Ref<Parts>::Get) != partsList.end()) return;
  partsList.emplace_back(part);
  currentPart = part;
}

void TriggerPoint::OnTriggerExit(Object& other) {
  const auto entry = std::ranges::find(partsList, other.Get<Parts>(), &engine::Ref<Parts>::Get);
  if (entry != partsList.end()) partsList.erase(entry);
  // The oldest live entry wins: with A, B and C inside, A is offered once C leaves.
  const auto live =
      std::ranges::find_if(partsList, [](const engine::Ref<Parts>& part) { return part.Get(); });
  currentPart = live == partsList.end() ? nullptr : live->Get();
}

}  // namespace player
