/*
 * Casts one ray from the camera in each frame and passes the hit on in a fixed order: to the hand,
 * which throws or places, then to the belonging or fixture in view, then to the item in the hand,
 * and last to the crosshair. That order keeps one press of F from doing two things, since the hand
 * gives way once something in view has shown an F prompt. `Interact` sets `aimedPart` anew each
 * time, for whoever asks through `AimedPart`.
 */
#include "player/ray/player_ray.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/text/translation.h"
#include "player/bag/inventory.h"
#include "player/hand/elbow_room.h"
#include "player/hand/hand_progress_bar.h"
#include "player/player_controller.h"
#include "player/ray/aim.h"
#include "player/ray/crosshair.h"
#include "player/ray/trigger_point.h"
#include "player/town/item_info.h"

namespace player {
namespace {

using engine::ButtonDown;
using engine::Hit;
using engine::Object;

// Twice the reach that `AimedAt` allows, so a hit between 3 and 6 away can only answer through
// `fromAfar`.
constexpr float kFarReach = 6;

template <class Action>
const Action* ActionFor(const engine::StringMap<Action>& table, std::string_view key) {
  const auto row = table.find(key);
  return row == table.end() ? nullptr : &row->second;
}

// `AimedAt` returns nothing without `Parts` or `ItemInfo`, and `Require` relies on that.
std::string_view NameOf(const Object* aimed) {
  if (!aimed) return {};
  const Parts* part = aimed->Get<Parts>();
  return part ? part->item.showdItemName : aimed->Require<ItemInfo>().showedName;
}

}  // namespace

// `building` and `taking` are made from `hand` and `cam` by their initialisers in the class, so
// those two must stay declared before them.
PlayerRay::PlayerRay(Object& object, Crosshair& crosshair, HandProgressBar& progressBar, RayActions actions)
    : Component(object),
      cam(PlayerController::Instance->playerCamera.object),
      crosshair(crosshair),
      handProgressBar(progressBar.object),
      hand(object.Add<Hand>(cam, progressBar)),
      triggerPoint(PlayerController::Instance->playerObj.Find<TriggerPoint>("TriggerPoint")),
      actions(std::move(actions)) {}

void PlayerRay::Update(float dt) {
  const PlayerController& controller = *PlayerController::Instance;
  std::optional<Hit> hit;
  if (cam.IsActiveInTree()) {
    hit = engine::Physics::Of(cam).Raycast({cam.Position(), cam.Forward()}, kFarReach, WorldLayers());
  }
  // Comes before `building.buildableItem` is read below, so what this step changes there already
  // counts for the rest of the frame.
  if (controller.CanWalk() && hand.IsReady()) UseHand(hit, dt);

  // The actions show again whichever prompts still hold.
  foundation::TipManager::Instance->CloseTip();
  const bool isLooking = !controller.freezed && cam.IsActiveInTree() && !building.buildableItem;
  Object* aimed = isLooking ? AimedAt(cam, hit) : nullptr;
  const bool canAct = controller.CanWalk() && !building.buildableItem;
  // What lies at the feet waits while the crosshair is on something that is used from afar, so that one press
  // does one thing.
  const auto* action = hit ? ActionFor(actions.fromAfar, hit->tag) : nullptr;
  // Runs even when the player can't act: given nothing, it clears `aimedPart` and resets a long
  // press under way.
  Interact(canAct ? aimed : nullptr, canAct && !action, dt);
  // Only now, since what is in view has F first: one press does one thing, the one that its button names.
  if (canAct) UseHandItem();

  if (action) {
    crosshair.Hover(hit->object.Get(), (*action)(*hit->object));
  } else {
    crosshair.Hover(aimed, NameOf(aimed));
  }
  crosshair.ShowTakeProgress(taking.Progress());
  crosshair.SetAiming(controller.CanWalk());
}

// The answer depends on the moment: prompts are closed and shown again in each `Update`, so before
// `Interact` has run, this frame's F prompt is not up yet.
const HandUse* PlayerRay::UseOfHand() const {
  if (!hand.IsReady() || building.buildableItem) return nullptr;
  if (foundation::TipManager::Instance->IsShowing(foundation::Prompt::F)) return nullptr;
  return ActionFor(actions.inHand, hand.handedItem->item.itemGroup);
}

void PlayerRay::UseHand(const std::optional<Hit>& hit, float dt) {
  if (ButtonDown("Throw") && !building.buildableItem) return hand.Throw();
  building.Step(hit, dt);
}

void PlayerRay::UseHandItem() {
  const HandUse* handUse = UseOfHand();
  if (!handUse || !ButtonDown("F")) return;
  const Item& item = hand.handedItem->item;
  handUse->use(item, Inventory::Instance->HandSlot.durability);
  hand.handedItem->FreeRecord();  // used up, whether or not the night comes
  Inventory::Instance->DeleteItem(item);
}

// A fixture in view shuts out what lies at the feet as well: `aimedPart` then stays empty and the
// long press is reset.
void PlayerRay::Interact(Object* aimed, bool atFeetToo, float dt) {
  aimedPart = aimed ? aimed->Get<Parts>() : nullptr;
  if (!aimed && atFeetToo) aimedPart = triggerPoint.currentPart;
  if (aimedPart) return InteractPart(*aimedPart, dt);
  taking.Reset();
  if (!aimed) return;
  if (const auto* action = ActionFor(actions.byTag, aimed->Require<ItemInfo>().itemTag)) (*action)(*aimed);
}

void PlayerRay::InteractPart(Parts& part, float dt) {
  foundation::TipManager::Instance->ShowTip(
      foundation::Prompt::E,
      engine::Tr("Press to get it in your hand.\nPress and hold to put it in the bag."));
  const auto* action = ActionFor(actions.byGroup, part.item.itemGroup);
  if (action && part.builded) (*action)(part);
  // The action may have used the belonging up, and one that is about to go must not be taken as
  // well.
  if (!part.object.IsDoomed()) taking.Step(part, dt);
}

}  // namespace player
