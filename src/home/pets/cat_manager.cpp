/*
 * Loads the cats' tuning and the walking spots of the homes from data, and carries out the two
 * things that a player can do with a cat: buy it in the shop and feed it. The manager turns the
 * spots into world positions once, while it is made, and cats then ask for them by home number. A
 * shop cat is only a display model: a purchase hides it and spawns a separate belonging at its
 * place, and `Sleep` shows the display again.
 */
#include "home/pets/cat_manager.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/data/data_files.h"
#include "engine/model/models.h"
#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/character_info.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/language.h"
#include "foundation/money.h"
#include "home/house/house_number.h"
#include "home/pets/cat.h"
#include "player/bag/inventory.h"
#include "player/items/all_game_objets.h"
#include "player/player_controller.h"
#include "player/ray/actions.h"
#include "player/ray/player_ray.h"
#include "player/town/item_info.h"

namespace home {
namespace {

using engine::Tr;

constexpr std::string_view kCatFood = "food32";
constexpr float kSeenFrom = 14;  // metres

}  // namespace

CatWalkPoints::CatWalkPoints(engine::Object& object, const engine::DataNode& node) : Component(object) {
  const auto numbers = node.Get<std::vector<float>>("points");
  if (numbers.size() % 2 != 0) node.Fail("points", "must be pairs of x and z");
  // A cat's next spot differs from its last, so a single one would leave it nowhere to go.
  if (numbers.size() < 4) node.Fail("points", "must hold two spots at least");
  // An even count keeps `i + 1` in range: "1 2, 3 4" is four numbers, so i = 0 gives (1, 2) and i
  // = 2 gives (3, 4).
  for (std::size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
}

std::vector<engine::Vec3> CatWalkPoints::Points() const {
  std::vector<engine::Vec3> world;
  // The second number of a spot is its z, though the pair stores it as `y`; the height is 0 in the
  // object's own space.
  for (const engine::Vec2& point : points) world.push_back(object.ToWorld({point.x, 0, point.y}));
  return world;
}

BuyableCat::BuyableCat(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      price(node.Get<int>("price")),
      catItem(player::AllGameObjets::Instance->ReadItem(node, "item")) {
  if (catItem.itemGroup != "cat") node.Fail("item", "is not a cat");
  if (price <= 0) node.Fail("price", "must be more than 0");
  // Drawn from as near as the rest of the shop, and given before the cat is made, so that its animator
  // poses it only while it can be seen.
  engine::DataNode use = catItem.model;
  use.Set({.name = "range", .value = fmt::format("{}", kSeenFrom)});
  engine::Models::Instance->Get(use).BuildOnto(object);
  // Has to follow `BuildOnto`, since the animator comes with the model.
  object.Require<engine::Animator>().SetInt("idlecount", node.Get("idle", 0));
  object.Add<player::ItemInfo>(catItem.showdItemName, "cutecat");
}

CatManager::CatManager(engine::Object& object, engine::Object& town) : Component(object) {
  const engine::DataNode tuning = engine::LoadData("tuning/cat.xml");
  speeds = {tuning.Get<float>("walk-speed"), tuning.Get<float>("run-speed"), tuning.Get<float>("stop-speed")};
  catSize.radius = tuning.Get<float>("radius");
  catSize.height = tuning.Get<float>("height");
  catSize.stepHeight = tuning.Get("step-height", catSize.stepHeight);
  // Comes after the last read, as a value that is still unread here counts as unknown.
  tuning.RejectUnread();

  for (int number = 1; number <= HouseNumber::kHomes; ++number) {
    std::vector<CatWalkPoints*> found;
    town.Find(fmt::format("home{}", number)).ForEachBelow<CatWalkPoints>([&](CatWalkPoints& points) {
      found.push_back(&points);
    });
    // With none, `front()` below would have nothing to return; with two, it would be chance which
    // one the cats use.
    if (found.size() != 1)
      throw engine::DataError(
          fmt::format("home{} needs one <cat-walk-points>, and has {}", number, found.size()));
    // Homes count from 1 and the array from 0, so home3 fills slot 2.
    catHomePositions[number - 1] = found.front()->Points();
  }
  town.ForEachBelow<BuyableCat>([this](BuyableCat& cat) { cats.push_back(&cat.object); });
}

// The span looks into the manager's own lists and holds no copy. Callers must test for empty
// before they index it, as 0 or 6 gives no spots.
std::span<const engine::Vec3> CatManager::PointsOf(int houseNumber) const {
  if (houseNumber < 1 || houseNumber > HouseNumber::kHomes) return {};
  return catHomePositions[houseNumber - 1];
}

// Undoes the hiding in `BuyCat`, so that a kind already sold can be bought again.
void CatManager::Sleep() {
  for (engine::Object* cat : cats) cat->SetActive(true);
}

void BuyCat(engine::Object& shopCat) {
  const BuyableCat& buyable = shopCat.Require<BuyableCat>();
  if (!player::Offer(foundation::Prompt::E, Tr("Press to buy pet --- ${0}", buyable.price))) return;
  // Payment comes before any change, so a refusal leaves the display cat where it stands.
  if (!foundation::TryPay(foundation::kMoney, static_cast<float>(buyable.price))) {
    const std::string_view refusal = Tr("There's no money in your pocket");
    return foundation::StoredLanguage().code == "en" ? foundation::Warn(refusal) : foundation::Think(refusal);
  }
  foundation::AudioManager::Instance->PlaySound(foundation::Clip::cashRegister, 0.7f);
  shopCat.SetActive(false);
  player::Parts& bought = player::AllGameObjets::Instance->Spawn(buyable.catItem, shopCat.GetPose());
  bought.Keep();  // in the commit that pays for it
  // Puts it in the HAND state, so that a `Start` still to come does not send it walking.
  bought.object.Require<Cat>().Handed(true);
}

void UseCat(player::Parts& part) {
  if (!player::Offer(foundation::Prompt::C, Tr("Press to Feed"))) return;
  const player::Slot& hand = player::Inventory::Instance->HandSlot;
  if (!hand.myItem || hand.myItem->itemName != kCatFood) return foundation::Warn(Tr("I need cat food"));
  // The hand is emptied first, and the tin that it held is used up, whether or not the night comes.
  if (player::Parts* held = player::PlayerController::Instance->playerRay->hand.handedItem.Get())
    held->FreeRecord();
  player::Inventory::Instance->DeleteItem(*hand.myItem);
  // A cat has no hunger to fill, so the meow is its whole answer.
  part.object.Require<Cat>().Meaov();
}

}  // namespace home
