/*
 * Runs one cell, from the tap on it to its drawing and its saved state. A tap goes through `Move`,
 * which exchanges the cell's contents with `movingItem` of the shared `Inventory`, so the same
 * exchange lifts, puts down or swaps. `IsMadeFor` knows the rule of the cell's role, and `Fits`
 * adds the socket rule. For the hand's cell, `MoveHandItem` and `LoadSlot` also tell `Hand` what
 * changed. Drawing is skipped while the cell is hidden and made up for in `OnShow`.
 */
#include "player/bag/slot.h"

#include "engine/core/log.h"
#include "engine/store/key.h"
#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "player/bag/bag_pointer.h"
#include "player/bag/condition.h"
#include "player/bag/inventory.h"
#include "player/items/all_game_objets.h"
#include "player/player_controller.h"
#include "player/ray/actions.h"
#include "player/ray/player_ray.h"

namespace player {
namespace {

using engine::Named;
using engine::Tr;
using engine::TrLater;
using foundation::AudioManager;
using foundation::Clip;
using foundation::Warn;
using Role = Slot::Role;

constexpr engine::Key<std::string> kSavedItem{"savemyslot"};
constexpr engine::Key<float> kSavedDurability{"savemydurability"};
constexpr std::string_view kNoItem = "noitem";
constexpr float kHandSeconds = 2;
constexpr float kRefusingOpacity = 0.4f;

constexpr Named<Role> kRoles[] = {{"plain", Role::plain},   {"hand", Role::hand},
                                  {"fridge", Role::fridge}, {"washer", Role::washer},
                                  {"wear", Role::wear},     {"component", Role::component}};

constexpr std::string_view kSocketsDiffer = TrLater("Cpu and motherboard socket do not match");

struct Refusal {
  Role role;
  std::string_view takes;
  std::string_view text;
};

constexpr Refusal kRefusals[] = {
    {Role::fridge, "", TrLater("I can only put food in the fridge")},
    {Role::washer, "", TrLater("I can only put clothes in the washer")},
    {Role::wear, "hat", TrLater("I can just put on a hat")},
    {Role::wear, "shoes", TrLater("I can just put on a shoe")},
    {Role::wear, "pant", TrLater("I can just put on a pant")},
    {Role::wear, "torso", TrLater("I can just put on a t-shirt")},
};

PlayerRay& Ray() { return *PlayerController::Instance->playerRay; }

}  // namespace

// The number tells the stored keys of the cells apart, so cells that are saved need different
// ones.
Slot::Slot(engine::Object& object, const engine::DataNode& node)
    : Control(object, node),
      role(node.Choice("kind", kRoles)),
      takes(node.Text("takes", "")),
      slotNumber(node.Get("number", 0)) {}

void Slot::SetContent(StoredItem content) {
  myItem = content.item;
  durability = content.durability;
  SetSlot();
}

void Slot::SetSlot() {
  if (!IsShown()) return;
  img.SetPicture(myItem ? myItem->ItemSprite() : engine::Picture());
  ghost.SetOpacity(myItem ? 0 : 1);
  // Food and clothes show their condition even at 0, other items only above it: a computer part at
  // 0 has no bar, one at 12 does.
  condition.object.SetActive(myItem && (myItem->isFood || myItem->isCloth || durability > 0));
  ShowCondition(condition, durability);
}

void Slot::OnShow() {
  Control::OnShow();
  SetSlot();
}

void Slot::Update(float dt) {
  const Item* lifted = Inventory::Instance->movingItem.item;
  const bool isBusy = Ray().handProgressBar.IsActive();
  const bool isTarget = lifted && Fits(*lifted) && !isBusy;
  SetState(engine::ControlState::focused, isTarget && !myItem);
  // A filled cell that fits stays bright but gets no highlight, since a tap there swaps the two
  // items. While the hand's progress bar runs the cell dims, as a tap then moves nothing.
  element.SetOpacity(isBusy || (lifted && !isTarget) ? kRefusingOpacity : 1);
  Control::Update(dt);
}

void Slot::OnPointerEnter(const engine::Pointer& pointer) {
  Control::OnPointerEnter(pointer);
  Inventory::Instance->pointer.Enter(*this, pointer);
}

void Slot::OnPointerExit(const engine::Pointer& pointer) {
  Control::OnPointerExit(pointer);
  Inventory::Instance->pointer.Exit(*this);
}

bool Slot::IsMadeFor(const Item& item) const {
  switch (role) {
    case Role::fridge:
      return item.isFood;
    case Role::washer:
      return item.isCloth;
    case Role::wear:
      return item.isCloth && item.message == takes;
    case Role::component:
      return item.componentType == takes;
    default:
      return true;
  }
}

// An empty mate, or none, demands nothing. Whether this cell is already full plays no part, so
// callers must look at `myItem` themselves.
bool Slot::Fits(const Item& item) const {
  const Item* mate = socketMate ? socketMate->myItem : nullptr;
  return IsMadeFor(item) && (!mate || mate->socketName == item.socketName);
}

void Slot::OnPointerClick(const engine::Pointer&) {
  Inventory& bag = *Inventory::Instance;
  // Remembered even if the socket or a busy hand then stops the move; `PlaceForLifted` checks the
  // cell again before it uses it.
  if (!bag.movingItem || IsMadeFor(*bag.movingItem.item)) bag.lastTakedSlot = this;
  if (!Ray().handProgressBar.IsActive()) Move();
}

void Slot::Move() {
  StoredItem& lifted = Inventory::Instance->movingItem;
  if (!myItem && !lifted) return;
  // Chosen before the exchange, which changes `myItem`, and played even when the item is then
  // refused.
  AudioManager::Instance->PlaySound(myItem ? Clip::slotDrop : Clip::inventoryMove, myItem ? 0.1f : 0.05f);
  if (lifted && !Fits(*lifted.item)) return Refuse(*lifted.item);
  if (role == Role::hand) return MoveHandItem();
  SetContent(std::exchange(lifted, Content()));
}

void Slot::MoveHandItem() {
  Hand& hand = Ray().hand;
  const std::string_view refusal =
      myItem && hand.handedItem ? hand.handedItem->WhyNotStowed(Stowing::fromHand) : "";
  if (!refusal.empty()) return Warn(refusal, 2);

  StoredItem& lifted = Inventory::Instance->movingItem;
  SetContent(std::exchange(lifted, Content()));
  // `myItem` and `lifted` have changed places by now: an empty cell means that the item was taken
  // out, a full cell with something lifted means a swap, and a full cell alone means that the item
  // was put in.
  if (!myItem) {
    hand.HandItemExit(kHandSeconds);
  } else if (lifted) {
    hand.HandItemChange(*myItem);
  } else {
    hand.HandItemAdded(*myItem, kHandSeconds, false);
  }
}

void Slot::Refuse(const Item& item) const {
  // `Move` comes here only when `Fits` has failed, so an item of the right kind can only have
  // failed on its socket.
  if (IsMadeFor(item)) {
    if (myItem) return player::Refuse(Tr(kSocketsDiffer));
    // Put into an empty cell, the words are the same in every language.
    return Warn(item.isCpu ? "motherboard and cpu socket do not match" : kSocketsDiffer);
  }
  for (const Refusal& refusal : kRefusals) {
    if (refusal.role == role && refusal.takes == takes) player::Refuse(Tr(refusal.text));
  }
}

// An empty cell is written too, or the item it held at the last save would come back on loading.
void Slot::SaveSlot() const {
  kSavedItem.Numbered(slotNumber).Set(myItem ? myItem->itemName : kNoItem);
  kSavedDurability.Numbered(slotNumber).Set(myItem ? durability : 0);
}

void Slot::LoadSlot() {
  const std::string id = kSavedItem.Numbered(slotNumber).Get();
  const Item* item = AllGameObjets::Instance->FindItem(id);
  // An id that finds no item leaves the cell untouched; the log quotes at most 40 characters of
  // it.
  if (!item) {
    if (!id.empty() && id != kNoItem)
      engine::Log("Cell {} is skipped: there is no item '{:.40}'", slotNumber, id);
    return;
  }
  SetContent({item, kSavedDurability.Numbered(slotNumber).Get()});
  if (role == Role::hand) Ray().hand.HandItemAdded(*item, 0, true);
}

std::vector<Slot*> SlotsIn(const engine::Object& panel, std::optional<Role> role) {
  std::vector<Slot*> slots;
  panel.ForEachBelow<Slot>([&](Slot& slot) {
    if (!role || slot.role == role) slots.push_back(&slot);
  });
  return slots;
}

}  // namespace player
