/*
 * Sells houses for card money and carries the result to the page, the town and the map. Ownership
 * lives in the stored kHouseBuyed keys, and CheckBuyButtonsStatus derives the buttons, door locks,
 * markers and badges from them, both after a purchase and for a continued game. House numbers
 * start at 1, while the arrays that hold their data start at 0. The photo class stands apart and
 * shows a large picture while the pointer is over a small one.
 */
#include "computer/homes/real_estate.h"

#include <string>

#include "engine/text/translation.h"
#include "engine/ui/image.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "home/house/door.h"
#include "player/map/hud_navigation_manager.h"

namespace computer {
namespace {

std::string Numbered(std::string_view name, int house) { return std::string(name) + std::to_string(house); }

/// The map's marker of the town's home for that house.
void ShowMapIcon(int house) {
  // Without a navigation manager the marker is skipped, and the rest of the purchase still
  // applies.
  if (!player::HudNavigationManager::Instance) return;
  player::HudNavigationManager& navigation = *player::HudNavigationManager::Instance;
  for (player::MarkerKind& kind : navigation.kinds) {
    // House 2 turns on the marker named "house3".
    if (kind.name == Numbered("house", house + 1)) navigation.SetKindOn(kind, true);
  }
}

}  // namespace

RealEstatePage::RealEstatePage(engine::Object& object) : Component(object) {
  for (int house = 1; house <= kHousesForSale; ++house) {
    // House 3 looks up "buyHouse3Btn" and keeps it at index 2.
    buyHouseBtn[house - 1] = &Find<engine::Button>(Numbered("buyHouse", house) + "Btn");
  }
}

void RealEstatePage::CheckButtonStatus() {
  for (int house = 1; house <= kHousesForSale; ++house) {
    if (HouseIsBought(house)) BuyButton(house).SetInteractable(false);
  }
}

void RealEstatePage::Update(float) { moneyTxt.SetText(foundation::Dollars(foundation::kCardMoney.Get())); }

RealEstateManager::RealEstateManager(engine::Object& object, engine::Object& town,
                                     const engine::DataNode& tuning)
    : Component(object), realEstatePage(object.Require<RealEstatePage>()) {
  int house = 0;
  for (const engine::DataNode& node : tuning.children) {
    node.ExpectKind("house");
    // Tested before the price is stored, so that a fifth node is reported by name and not as an
    // index out of range.
    if (house == kHousesForSale)
      node.Fail("there are only " + std::to_string(kHousesForSale) + " houses for sale");
    houseValue.at(house++) = node.Get<float>("price");
  }
  // Here house is the number of prices read: three nodes leave it at 3, which is not 4 and is
  // reported.
  if (house != kHousesForSale)
    tuning.Fail("needs a price for each of the " + std::to_string(kHousesForSale) + " houses");

  for (house = 1; house <= kHousesForSale; ++house) {
    realEstatePage.BuyButton(house).clicked.Listen(*this, [this, house] { BuyHouse(house); });
    // The ways in from outside, and none of the doors between rooms.
    town.Find(Numbered("home", house + 1)).ForEachBelow<home::Door>([&](home::Door& door) {
      if (door.object.name == "frontDoor") houseDoors[house - 1].push_back(&door);
    });
    ownedObj[house - 1] = &Find(Numbered("owned", house) + "Obj");
    Find<engine::Text>(Numbered("houseValue", house)).SetText(foundation::Dollars(houseValue[house - 1], 0));
  }
}

void RealEstateManager::BuyHouse(int house) {
  if (!foundation::TryPay(foundation::kCardMoney, houseValue.at(house - 1))) {
    return foundation::Warn(engine::Tr("Not enough balance on credit card"), 1.5f);
  }
  // In the commit that takes the money.
  kHouseBuyed.at(house - 1).Set(50);
  // The 50 just stored passes HouseIsBought's test for more than 4, so the call below already
  // opens this house. Setting the key after that call would leave the doors locked until the next
  // one.
  realEstatePage.BuyButton(house).SetInteractable(false);
  CheckBuyButtonsStatus();
}

void RealEstateManager::CheckBuyButtonsStatus() {
  realEstatePage.CheckButtonStatus();
  for (int house = 1; house <= kHousesForSale; ++house) {
    if (!HouseIsBought(house)) continue;
    for (home::Door* door : houseDoors[house - 1]) door->isLocked = false;
    ShowMapIcon(house);
    ownedObj[house - 1]->SetActive(true);
  }
}

RealEstateHomePhotos::RealEstateHomePhotos(engine::Object& object, engine::Object& bigObj)
    : Component(object),
      img(object.Require<engine::Image>()),
      bigObj(bigObj),
      bigImg(bigObj.Find<engine::Image>("bigImg")) {}

void RealEstateHomePhotos::OnPointerEnter(const engine::Pointer&) {
  // The picture is changed before the object shows, so that it opens on this listing's photo.
  bigImg.SetPicture(img.GetPicture());
  bigObj.SetActive(true);
}

void RealEstateHomePhotos::OnPointerExit(const engine::Pointer&) { bigObj.SetActive(false); }

}  // namespace computer
