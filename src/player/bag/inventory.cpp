/*
 * Keeps the player's items in cells and settles where a lifted one ends up. Cells exchange their
 * contents with `movingItem`, so an item on its way between two cells is held there. `CloseBag`
 * first has `InventoryClosed` put that item in a cell or drop it into the world, and only then
 * closes the panel. `SetSlotNumber` sets how many cells `FreeSlot` may fill, and the lookups by
 * name go through `FirstHolding`.
 */
#include "player/bag/inventory.h"

#include <algorithm>
#include <span>

#include "engine/physics/physics.h"
#include "engine/text/numbers.h"
#include "engine/ui/screens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/money.h"
#include "foundation/skills.h"
#include "player/bag/bag_pointer.h"
#include "player/hand/elbow_room.h"
#include "player/items/all_game_objets.h"
#include "player/player_controller.h"
#include "player/ray/player_ray.h"

namespace player {
namespace {

using foundation::AudioManager;
using foundation::Clip;

// The best skill that has been learned counts.
constexpr std::pair<foundation::SkillKey, std::size_t> kBagSizes[] = {
    {{"inventoryskill1"}, 5}, {{"inventoryskill2"}, 6}, {{"inventoryskill3"}, 7}, {{"inventoryskill4"}, 8}};

constexpr float kDropAhead = 0.5f;  // metres before the feet
constexpr float kDropFrom = 1;      // metres above the floor that is looked for

Hand& PlayersHand() { return PlayerController::Instance->playerRay->hand; }

// A lifted item that no cell can take would be lost on the pointer, which no save looks at: it falls before
// the player's feet instead, as though it had been dropped.
void DropAtFeet(StoredItem lifted) {
  const engine::Object& player = PlayerController::Instance->playerObj;
  const engine::Vec3 ahead = player.Position() + player.Forward() * kDropAhead;
  // The ray starts 1 m above the player's position and is 2 m long, so it finds a floor up to 1 m
  // higher or lower.
  const engine::Ray down{ahead + engine::kUp * kDropFrom, -engine::kUp};
  const auto floor = engine::Physics::Of(player).Raycast(down, 2 * kDropFrom, WorldLayers());
  // Without a floor in reach, the part appears at the player's own height. Only the turn about the
  // vertical axis is taken over, so a tilt of the player is not passed on.
  Parts& part = AllGameObjets::Instance->Spawn(
      *lifted.item,
      {floor ? floor->point : ahead, engine::Euler({0, engine::EulerAngles(player.Rotation()).y, 0})});
  part.durability = lifted.durability;
  MakeElbowRoom(part.object);
  part.ColliderOn();
  part.SaveItem();
}

}  // namespace

Inventory::Inventory(engine::Object& object)
    : Component(object), pointer(inventoryObj.Add<BagPointer>(Find("pointerLayer"))) {}

void Inventory::Update(float) {
  if (!inventoryObj.IsActive()) return;
  // It waits for the hand, as escape does; a tap then would pause the game instead.
  closeButton.SetInteractable(!PlayersHand().IsChanging());
  const float money = foundation::kMoney.Get();
  if (shownMoney.Changes(money)) moneyTxt.SetText(foundation::TrailingDollars(money));
}

engine::Object& Inventory::AddPanel(std::string_view screen) {
  engine::Object& panel = engine::Screens::Instance->Get(screen).CopyHidden(Find("panels"));
  panel.SetSiblingIndex(0);
  return panel;
}

void Inventory::Toggle() {
  if (inventoryObj.IsActive()) {
    CloseBag();
    AudioManager::Instance->PlaySound(Clip::bagClose, 0.05f);
  } else if (!PlayerController::Instance->freezed) {
    OpenBag();
    AudioManager::Instance->PlaySound(Clip::bagOpen, 0.2f);
  }
}

void Inventory::OpenBag() {
  inventoryObj.SetActive(true);
  PlayerController::Instance->Freeze();
}

void Inventory::CloseBag() {
  // Comes before the panel closes, because the item returns to its last cell only while that cell
  // is shown.
  InventoryClosed();
  PlayerController::Instance->ClosePanel(inventoryObj);
}

// The sizes ascend, so the last learned skill in the table wins: with the first and third learned,
// 5 is replaced by 7, cells 0 to 6 show and `lock7` stays visible. With none learned, the number
// is left as it was.
void Inventory::SetSlotNumber() {
  for (const auto& [skill, size] : kBagSizes) {
    if (foundation::HasLearned(skill)) slotNumber = size;
  }
  for (std::size_t i = 0; i < inventorySlots.size(); ++i) {
    inventorySlots[i]->object.SetActive(i < slotNumber);
    Find("lock" + std::to_string(i)).SetActive(i >= slotNumber);
  }
}

Slot* Inventory::FreeSlot() const {
  // The panel must have at least `slotNumber` cells, or `first` reaches past the end.
  const auto inUse = std::span(inventorySlots).first(slotNumber);
  const auto free = std::ranges::find(inUse, nullptr, &Slot::myItem);
  return free == inUse.end() ? nullptr : *free;
}

void Inventory::AddItem(const Item& item, float durability) {
  if (Slot* slot = FreeSlot()) slot->SetContent({&item, durability});
}

Slot* Inventory::FirstHolding(std::string_view itemName) const {
  const auto holdsIt = [&](const Slot* slot) { return slot->myItem && slot->myItem->itemName == itemName; };
  if (holdsIt(&HandSlot)) return &HandSlot;
  const auto slot = std::ranges::find_if(inventorySlots, holdsIt);
  return slot == inventorySlots.end() ? nullptr : *slot;
}

void Inventory::DeleteItem(std::string_view itemName) {
  Slot* slot = FirstHolding(itemName);
  if (!slot) return;
  if (slot == &HandSlot) PlayersHand().HandItemExit(0.001f);
  slot->SetContent({});
}

bool Inventory::ThisItemInInventory(std::string_view itemName) const {
  return FirstHolding(itemName) != nullptr;
}

Slot* Inventory::PlaceForLifted() const {
  // A cell whose panel has closed would swallow the item.
  Slot* last = lastTakedSlot.Get();
  // After a swap the last cell holds the item that was put down, so it cannot take this one.
  // `Fits` is asked again because a tap refused over the socket is remembered too.
  if (last && last->IsShown() && !last->myItem && last->Fits(*movingItem.item)) return last;
  if (Slot* free = FreeSlot()) return free;
  return HandSlot.myItem ? nullptr : &HandSlot;
}

void Inventory::InventoryClosed() {
  if (!movingItem) return;
  Slot* place = PlaceForLifted();
  if (!place) return DropAtFeet(std::exchange(movingItem, {}));
  // The exchange empties `movingItem`. The hand's cell must be filled before the next line reads
  // its item.
  place->SetContent(std::exchange(movingItem, {}));
  if (place == &HandSlot) PlayersHand().HandItemAdded(*HandSlot.myItem, 0.01f, false);
}

}  // namespace player
