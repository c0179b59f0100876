#pragma once

#include <string_view>

#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "player/items/item.h"
#include "player/items/item_behaviour.h"

namespace engine {
class Collider;
}  // namespace engine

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
  /// Gives it a new name of that beginning and a number that no other object has had.
  void Rename(std::string_view prefix);
  /// Passes an event to its behaviours.
  void Tell(void (ItemBehaviour::*hear)()) const;
  /// Takes it out of the game and out of the save: it is used up.
  void Discard();
  /// Takes it out of the world into a cell. Its record is freed by the night's save, which saves the cell in
  /// its place, so that a game left before the night finds it where that save left it.
  void PutAway();

  /// Claims a record if it has none, and writes its own keys.
  void SaveItem();
  /// As `SaveItem`, just after it has been put down or thrown: a record that the store holds already is
  /// written with its keys, so that the two agree in a game left before the night. A new record waits for the
  /// night, which also saves the cell that the item may still be stored in.
  void SavePlace();
  /// Claims a record if it has none, and writes it whole in this frame's commit. What the player pays for is
  /// kept so, in the same commit as the payment, and so is what takes the place of something saved (the item
  /// of an opened box): the night's save would come too late for a game that is left before it.
  void Keep();
  void LoadedItemObjects();
  void FreeRecord();

  const Item& item;
  engine::Body& body = object.Add<engine::Body>(item.mass);
  bool locked = false;
  bool builded = false;  // placed, as against thrown or just bought
  float durability = 0;  // spoilage or dirt, from 0 to 100
  ItemSaver* saveSlot = nullptr;
  /// Where it lies when it is neither carried nor in flight.
  std::string_view restingLayer = "Default";

 private:
  void Carry(std::string_view layer);
  /// Walkers find their way anew round where it stands, or stood.
  void GroundChanged() const;
  void SetLayerNormal() { object.SetLayer(restingLayer); }

  engine::Pending landing;
};

/// Whether a solid is in the way of those who walk: what the player has placed is, though it rests by its
/// weight; what is carried, thrown or lies about loose is not.
bool StandsInTheWay(const engine::Collider& collider);

}  // namespace player
