#include "player/bag/inventory.h"

#include <algorithm>

#include "foundation/skills.h"

namespace player {
namespace {

// The best skill that has been learned counts.
constexpr std::pair<foundation::SkillKey, std::size_t> kBagSizes[] = {
    {{"inventoryskill1"}, 5}, {{"inventoryskill2"}, 6}, {{"inventoryskill3"}, 7}, {{"inventoryskill4"}, 8}};

}  // namespace

void Inventory::SetSlotNumber() {
  for (const auto& [skill, size] : kBagSizes) {
    if (foundation::HasLearned(skill)) slotNumber = size;
  }
  for (std::size_t i = 0; i < inventorySlots.size(); ++i) inventorySlots[i]->object.SetActive(i < slotNumber);
}

Slot* Inventory::FreeSlot() const {
  const auto inUse = std::span(inventorySlots).first(slotNumber);
  const auto free = std::ranges::find(inUse, nullptr, &Slot::myItem);
  return free == inUse.end() ? nullptr : *free;
}

void Inventory::AddItem(const Item& item, float durability) {
  if (Slot* slot = FreeSlot()) slot->SetContent({&item, durability});
}

void Inventory::DeleteItem(std::string_view itemName) {
  const auto holdsIt = [&](const Slot* slot) { return slot->myItem && slot->myItem->itemName == itemName; };
  if (holdsIt(&HandSlot)) {
    HandSlot.SetContent({});
  } else if (const auto slot = std::ranges::find_if(inventorySlots, holdsIt); slot != inventorySlots.end()) {
    (*slot)->SetContent({});
  }
}

Slot* Inventory::PlaceForLifted() const {
  // A cell whose panel has closed would swallow the item.
  Slot* last = lastTakedSlot.Get();
  if (last && last->IsShown() && !last->myItem && last->Fits(*movingItem.item)) return last;
  if (Slot* free = FreeSlot()) return free;
  return HandSlot.myItem ? nullptr : &HandSlot;
}

void Inventory::InventoryClosed() {
  if (Slot* place = movingItem ? PlaceForLifted() : nullptr) place->SetContent(std::exchange(movingItem, {}));
}

}  // namespace player
