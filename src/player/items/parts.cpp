/*
 * Moves an item's object between held, previewed, placed and thrown by changing its layer, its
 * body and `builded`, and stores its state. `builded` alone does not mean placed, since a preview
 * sets it too, so it is checked together with the carried layers. When a placed object comes or
 * goes, the crowds are told which ground has changed. State keys go under the object's name, while
 * its position and item id go into a claimed record.
 */
#include "player/items/parts.h"

#include <fmt/core.h>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/key.h"
#include "player/items/saved_objects.h"

namespace player {
namespace {

using engine::Key;

constexpr Key<int> kBuilded{"builded"};
constexpr Key<int> kLocked{"locked"};
constexpr Key<float> kDurability{"durability"};
// A flag is written as 50 or 0 and read as set from 20 up.
constexpr int kSet = 50;
constexpr int kLeastSet = 20;

constexpr Key<int> kObjectsMade{"objectsmade"};
constexpr float kFlightSeconds = 1;

int NewNumber() {
  kObjectsMade.Add(1);
  return kObjectsMade.Get();
}

}  // namespace

Parts::Parts(engine::Object& object, const Item& item) : Component(object), item(item) {
  object.name = fmt::format("{}#{}", item.itemName, NewNumber());
  object.Add<engine::Outline>();
}

void Parts::Rename(std::string_view prefix) { object.name = fmt::format("{}{}", prefix, NewNumber()); }

void Parts::Carry(std::string_view layer) {
  // Without this, an object caught within its second of flight would change to its resting layer
  // while in the hand.
  landing.Cancel();
  body.SetKinematic(true);
  object.SetLayer(layer);
}

void Parts::ColliderOff() {
  // Must be read before `Carry` changes the layer. For a preview it is false, since that never
  // stood in anyone's way.
  const bool wasPlaced = builded && !IsCarried();
  Carry("Hand");
  builded = false;
  if (wasPlaced) GroundChanged();
}

void Parts::Buildable() {
  Carry("Buildable");
  builded = true;
}

// Relies on `Buildable` having set `builded`. The layer is restored before the ground is
// announced, because `StandsInTheWay` passes over what is still on a carried layer.
void Parts::BuildCompleted(bool hangs) {
  body.SetKinematic(hangs);
  SetLayerNormal();
  GroundChanged();
  Tell(&ItemBehaviour::OnPlaced);
}

void Parts::ColliderOn() {
  body.SetKinematic(false);
  object.SetLayer("Object");
  landing = CallAfter(kFlightSeconds, &Parts::SetLayerNormal);
  Tell(&ItemBehaviour::OnThrown);
}

bool Parts::IsCarried() const { return engine::LayerMask::Of({"Hand", "Buildable"}).Has(object.GetLayer()); }

std::string_view Parts::WhyNotStowed(Stowing stowing) const {
  std::string_view refusal;
  object.ForEach<ItemBehaviour>([&](const ItemBehaviour& behaviour) {
    if (refusal.empty()) refusal = behaviour.WhyNotStowed(stowing);
  });
  return refusal;
}

void Parts::Tell(void (ItemBehaviour::*hear)()) const {
  object.ForEach<ItemBehaviour>([&](ItemBehaviour& behaviour) { (behaviour.*hear)(); });
}

void Parts::Discard() {
  FreeRecord();
  PutAway();
}

void Parts::PutAway() {
  const bool wasPlaced = builded && !IsCarried();
  // Comes before the ground is announced, so that `StandsInTheWay` finds the object doomed.
  object.Destroy();
  if (wasPlaced) GroundChanged();
}

void Parts::GroundChanged() const {
  std::optional<engine::Bounds> changed;
  object.ForEachBelow<engine::Collider>([&](const engine::Collider& collider) {
    if (changed) {
      changed->Include(collider.WorldBounds());
    } else {
      changed = collider.WorldBounds();
    }
  });
  if (changed) engine::Crowds::Of(object).Invalidate(*changed);
}

bool StandsInTheWay(const engine::Collider& collider) {
  if (const Parts* part = collider.object.GetAbove<Parts>())
    return part->builded && !part->IsCarried() && !part->object.IsDoomed();
  // A solid that belongs to no item blocks when it has no body or a kinematic one; a body that
  // moves freely does not.
  const engine::Body* body = collider.object.GetAbove<engine::Body>();
  return !body || body->IsKinematic();
}

void Parts::SaveItem() {
  // With a full pool this stays null and the next call tries again; the keys below are written
  // either way.
  if (!saveSlot) saveSlot = SavedObjects::Instance->saveSlots.Claim(object, item.itemName);
  kBuilded.Of(object.name).Set(builded ? kSet : 0);
  kLocked.Of(object.name).Set(locked ? kSet : 0);
  kDurability.Of(object.name).Set(durability);
}

void Parts::SavePlace() {
  const bool isStored = saveSlot && saveSlot->isStored;
  SaveItem();
  if (isStored) saveSlot->Save();
}

void Parts::Keep() {
  SaveItem();
  if (saveSlot) saveSlot->Save();
}

void Parts::LoadedItemObjects() {
  builded = kBuilded.Of(object.name).Get() >= kLeastSet;
  locked = kLocked.Of(object.name).Get() >= kLeastSet;
  durability = kDurability.Of(object.name).Get();
}

void Parts::FreeRecord() {
  // Clearing the pointer makes a second call do nothing and lets a later save claim a new record.
  if (saveSlot) std::exchange(saveSlot, nullptr)->DeletedObject();
}

}  // namespace player
