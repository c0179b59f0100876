#pragma once

#include <string_view>
#include <vector>

#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "player/bag/slot.h"

namespace player {

class BagPointer;

/// The bag: its cells, the hand's cell, the worn clothes, and the item that is on its way between cells.
class Inventory : public engine::Component, public engine::Shared<Inventory> {
 public:
  explicit Inventory(engine::Object& object);

  /// Into the first free cell of the bag. Without one, nothing happens.
  void AddItem(const Item& item, float durability);
  /// Whether the bag has room for one more item.
  bool InventoryIsEmpty() const { return FreeSlot() != nullptr; }
  /// Removes one such item: that in the hand, or else the first in the bag.
  void DeleteItem(const Item& item) { DeleteItem(item.itemName); }
  void DeleteItem(std::string_view itemName);
  /// Whether the hand or the bag holds one.
  bool ThisItemInInventory(std::string_view itemName) const;

  /// Gives the bag the size that the skills allow.
  void SetSlotNumber();

  /// What the bag's button does, with its sounds.
  void Toggle();
  /// These also freeze the player, and give the input back. Their callers choose the sound.
  void OpenBag();
  void CloseBag();
  /// Builds a screen beside the bag, hidden. It shows only while the bag does.
  engine::Object& AddPanel(std::string_view screen);

  engine::Object& inventoryObj = Find("inventoryObj");
  Slot& HandSlot = Find<Slot>("HandSlot");
  const std::vector<Slot*> inventorySlots = SlotsIn(Find("bagPanel"), Slot::Role::plain);
  const std::vector<Slot*> wearSlots = SlotsIn(Find("bagPanel"), Slot::Role::wear);
  /// The player's own cells, which are saved and which age at night: the hand's, the bag's and those worn.
  const std::vector<Slot*> allSlots = SlotsIn(Find("bagPanel"));

  BagPointer& pointer;
  /// The lifted item.
  StoredItem movingItem;
  /// Where the lifted item goes when the bag closes. Without room there, in the bag or in the hand, it falls
  /// at the player's feet.
  engine::Ref<Slot> lastTakedSlot;

 private:
  void OnCreate() override { SetSlotNumber(); }
  void Update(float dt) override;

  void InventoryClosed();
  Slot* FreeSlot() const;
  Slot* PlaceForLifted() const;
  /// Where `DeleteItem` looks, in its order: the hand first.
  Slot* FirstHolding(std::string_view itemName) const;

  std::size_t slotNumber = 4;  // how many of the bag's cells are in use
  engine::Text& moneyTxt = Find<engine::Text>("moneyTxt");
  engine::Button& closeButton = Find<engine::Button>("CloseBag");
  engine::LastValue<float> shownMoney;
};

}  // namespace player
