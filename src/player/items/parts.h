#pragma once

#include <string_view>

#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "player/items/item.h"
#include "player/items/item_behaviour.h"

namespace player {

class ItemSaver;

/// An item as an object, in the world or in the hand. It gives its object a name that no other ever has,
/// since the object's keys are stored under it.
class Parts : public engine::Component {
 public:
  Parts(engine::Object& object, const Item& item);

  // Its states. Held or previewed, neither it nor anything on it touches the world.

  /// Held.
  void ColliderOff();
  /// Previewed.
  void Buildable();
  /// Placed. What hangs stays fixed; anything else rests by its weight.
  void BuildCompleted(bool hangs);
  /// Thrown.
  void ColliderOn();
  /// Held or previewed.
  bool IsCarried() const;

  /// The first of its behaviours' refusals, or nothing.
  std::string_view WhyNotStowed(Stowing stowing) const;
  /// Passes an event to its behaviours.
  void Tell(void (ItemBehaviour::*hear)()) const;
  /// Takes it out of the game and out of the save.
  void Discard();

  /// Claims a record if it has none, and writes its own keys.
  void SaveItem();
  void LoadedItemObjects();
  void FreeRecord();

  const Item& item;
  engine::Body& body = object.Add<engine::Body>(item.mass);
  bool locked = false;
  bool builded = false;  // placed, as against thrown or just bought
  float durability = 0;  // spoilage or dirt, from 0 to 100
  ItemSaver* saveSlot = nullptr;

 private:
  void Carry(std::string_view layer);
  void SetLayerNormal() { object.SetLayer("Default"); }

  engine::Pending landing;
};

}  // namespace player
