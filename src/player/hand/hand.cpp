/*
 * Keeps the held object and the bag's hand cell in step, from both sides. A change of the cell
 * comes in through the HandItem methods and reaches Replace, mostly after a delay. Take and LetGo
 * start from the object instead and write the cell themselves. One change at most is meant to wait
 * at a time.
 */
#include "player/hand/hand.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/store/key.h"
#include "foundation/audio/audio_manager.h"
#include "player/bag/inventory.h"
#include "player/hand/elbow_room.h"
#include "player/hand/hand_progress_bar.h"
#include "player/items/all_game_objets.h"

namespace player {
namespace {

using engine::Vec3;
using foundation::AudioManager;
using foundation::Clip;

constexpr engine::Key<std::string> kHeldName{"handrefName"};
constexpr float kLongestWaitWithoutBar = 1;
constexpr float kSwapSeconds = 2;
constexpr float kThrowForcePerKilogram = 400;

Slot& HandSlot() { return Inventory::Instance->HandSlot; }

void PlayBagSound() {
  AudioManager::Instance->PlaySound(engine::RandomValue() > 0.5f ? Clip::handbag1Sfx : Clip::handbag2Sfx,
                                    0.25f);
}

/// What is held may seem to be beyond a wall. It must start its flight on the player's side.
Vec3 StartOfFlight(const engine::Object& cam, Vec3 held) {
  const Vec3 eye = cam.Position();
  // The line runs to twice the distance, so a wall shortly behind the object counts too. With the
  // object 1 away and a wall at 1.5, the flight starts at 0.75.
  const auto wall = engine::Physics::Of(cam).Linecast(eye, held + (held - eye), WorldLayers());
  return wall ? engine::Lerp(eye, wall->point, 0.5f) : held;
}

}  // namespace

Hand::Hand(engine::Object& object, engine::Object& cam, HandProgressBar& handProgressBar)
    : Component(object), cam(cam), handProgressBar(handProgressBar) {}

bool Hand::IsChanging() const { return handProgressBar.object.IsActive(); }

void Hand::HandItemAdded(const Item& item, float delay, bool isLoading) {
  if (isLoading) {
    Replace(&Create(item));
    if (!kHeldName.Is("")) handedItem->object.name = kHeldName.Get();
    return;
  }
  if (delay > kLongestWaitWithoutBar) handProgressBar.Fill(delay);
  ChangeAfter(delay, &item);
}

void Hand::HandItemExit(float delay) {
  handProgressBar.Fill(delay);
  ChangeAfter(delay, nullptr);
}

void Hand::HandItemChange(const Item& item) {
  handProgressBar.Fill(kSwapSeconds);
  ChangeAfter(kSwapSeconds, &item);
}

void Hand::ChangeAfter(float delay, const Item* item) {
  PlayBagSound();
  change.Cancel();
  // The object is created only when the delay is over, with the durability that the cell has by
  // then. The item is captured by pointer and must outlive the wait.
  change = CallAfter(delay, [this, item] { Replace(item ? &Create(*item) : nullptr); });
}

Parts& Hand::Create(const Item& item) {
  Parts& part = AllGameObjets::Instance->Spawn(item, cam.GetPose());
  part.durability = HandSlot().durability;
  return part;
}

void Hand::Replace(Parts* part) {
  if (handedItem) handedItem->PutAway();  // its item is in a cell now, or used up
  handedItem = part;
  if (!part) return;
  Hold();
  part->Tell(&ItemBehaviour::OnHeld);
}

void Hand::Take(Parts& part) {
  // A change that still waits would otherwise run later and put away the object that is taken now.
  change.Cancel();
  HandSlot().SetContent({&part.item, part.durability});
  Replace(&part);
}

void Hand::Hold() {
  handedItem->ColliderOff();
  anchors.Attach(*handedItem);
}

void Hand::HoldOut() {
  handedItem->object.SetParent(AllGameObjets::Instance->belongings);
  handedItem->object.SetLocalScale(Vec3(1));
}

Parts& Hand::LetGo() {
  HandSlot().SetContent({});
  // The reference is cleared without PutAway, so the next Replace does not touch an object that
  // now belongs to the world.
  return *std::exchange(handedItem, nullptr);
}

void Hand::Throw() {
  const Vec3 middle = BoundsOf(handedItem->item).Center();
  // Measured before HoldOut, while the object is still shrunk and attached to the camera.
  // Afterwards the full-sized object is set so that its middle, not its origin, lies at the start.
  const Vec3 start = StartOfFlight(cam, handedItem->object.ToWorld(middle));
  HoldOut();
  Parts& part = LetGo();
  part.object.SetPosition(start - part.object.Rotation() * middle);
  MakeElbowRoom(part.object);
  part.ColliderOn();
  part.SavePlace();
  // Scaling by the mass gives light and heavy things the same acceleration: 2 kg gets a force of
  // 800, 10 kg gets 4000.
  part.body.AddForce(cam.Forward() * kThrowForcePerKilogram * part.body.Mass());
  AudioManager::Instance->PlaySound(Clip::dropItem, 0.3f);
}

void Hand::SaveHand() const { kHeldName.Set(handedItem ? handedItem->object.name : ""); }

}  // namespace player
