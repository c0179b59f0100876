#include "home/parcels/cardboard.h"

#include <array>
#include <string>

#include "engine/core/random.h"
#include "engine/model/models.h"
#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/translation.h"
#include "home/house/house_number.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "player/ray/actions.h"

namespace home {
namespace {

constexpr std::array<std::string_view, 3> kBoxModels = {"parcel1", "parcel2", "parcel3"};
constexpr float kBoxMass = 3;
constexpr float kItemSpawnOffSet = 1;  // metres above the box

}  // namespace

Cardboard::Cardboard(engine::Object& object, const player::Item& cardboardItem)
    : Component(object), cardboardItem(&cardboardItem) {
  object.Add<engine::Outline>();  // lit while it is looked at, as a belonging is
}

void Cardboard::OpenedBox() {
  if (saveSlot) saveSlot->DeletedObject();
  saveSlot = nullptr;
}

Parcels::Parcels(engine::Object& object, engine::Object& town) : Component(object), town(town) {}

Cardboard& Parcels::DeliverHome(const player::Item& item, int spot) {
  const int house = std::clamp(HouseNumber::Instance->houseNumber, 1, HouseNumber::kHomes);
  const int number = spot >= 1 && spot <= kSpots ? spot : 1;
  const engine::Object& place =
      town.Find("home" + std::to_string(house)).Find("delivery" + std::to_string(number));
  engine::Pose pose = place.GetPose();
  if (spot > kSpots) pose.position.y += 0.6f * static_cast<float>((spot - 1) / kSpots);
  return SpawnCardboard(item, pose);
}

Cardboard& Parcels::SpawnCardboard(const player::Item& item, const engine::Pose& pose) {
  engine::Object& box = engine::Models::Instance->Get(engine::RandomPick(kBoxModels)).Copy(boxes, pose);
  box.Add<engine::Body>(kBoxMass);
  Cardboard& cardboard = box.Add<Cardboard>(item);
  // Kept at once: it takes the place of an order, which is no longer stored once it is delivered.
  cardboard.saveSlot = cardboardSaveSlots.Claim(box, item.itemName);
  if (cardboard.saveSlot) cardboard.saveSlot->Save();
  return cardboard;
}

void Parcels::Load() {
  cardboardSaveSlots.Load(
      [this](std::string_view itemID, const engine::Pose& pose, player::ItemSaver& record) {
        const player::Item* item = player::AllGameObjets::Instance->FindItem(itemID);
        if (!item) return static_cast<engine::Object*>(nullptr);
        engine::Object& box = engine::Models::Instance->Get(engine::RandomPick(kBoxModels)).Copy(boxes, pose);
        box.Add<engine::Body>(kBoxMass);
        // It knows what it holds at once, so that it can be opened as soon as the game goes on.
        box.Add<Cardboard>(*item).saveSlot = &record;
        return &box;
      });
}

std::string_view OpenCardboard(engine::Object& box) {
  Cardboard& cardboard = box.Require<Cardboard>();
  if (player::Offer(foundation::Prompt::E, engine::Tr("Press to open cardboard box"))) {
    engine::Pose pose{box.Position() + engine::kUp * kItemSpawnOffSet, engine::Quat()};
    // The box's record is freed at once, so its item is kept at once too.
    player::AllGameObjets::Instance->Spawn(*cardboard.cardboardItem, pose).Keep();
    cardboard.OpenedBox();
    box.Destroy();
  }
  return cardboard.cardboardItem->showdItemName;
}

}  // namespace home
