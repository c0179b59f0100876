#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "player/bag/slot.h"

namespace player {

/// The bag: its cells, the hand's cell, the worn clothes, and the item that is on its way between cells.
class Inventory : public engine::Component, public engine::Shared<Inventory> {
 public:
  using Component::Component;

  /// Into the first free cell of the bag. Without one, nothing happens.
  void AddItem(const Item& item, float durability);
  /// Whether the bag has room for one more item.
  bool InventoryIsEmpty() const { return FreeSlot() != nullptr; }
  /// Removes one such item: that in the hand, or else the first in the bag.
  void DeleteItem(const Item& item) { DeleteItem(item.itemName); }
  void DeleteItem(std::string_view itemName);

  /// Puts a lifted item away. It comes before the bag is hidden.
  void InventoryClosed();

  engine::Object& inventoryObj = Find("inventoryObj");
  Slot& HandSlot = Find<Slot>("HandSlot");
  const std::vector<Slot*> inventorySlots = SlotsIn(Find("inventorySlots"));
  const std::vector<Slot*> wearSlots = SlotsIn(Find("wearSlots"));
  /// The player's own cells, which are saved and which age at night: the hand's, the bag's and those worn.
  const std::vector<Slot*> allSlots = SlotsIn(Find("bagPanel"));

  StoredItem movingItem;
  /// Where the lifted item goes when the bag closes.
  engine::Ref<Slot> lastTakedSlot;

 private:
  void OnCreate() override { SetSlotNumber(); }

  void SetSlotNumber();
  Slot* FreeSlot() const;
  Slot* PlaceForLifted() const;

  std::size_t slotNumber = 4;  // how many of the bag's cells are in use
};

}  // namespace player
