#pragma once

#include <array>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/store/key.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace engine {
class Image;
}
namespace home {
class Door;
}

namespace computer {

/// The four homes for sale. The page's house N is the town's home N + 1: the first home is the player's own.
inline constexpr int kHousesForSale = 4;

/// 50 once that house is bought.
inline constexpr std::array<engine::Key<int>, kHousesForSale> kHouseBuyed{
    engine::Key<int>{"house1buyed"}, engine::Key<int>{"house2buyed"}, engine::Key<int>{"house3buyed"},
    engine::Key<int>{"house4buyed"}};

inline bool HouseIsBought(int house) { return kHouseBuyed.at(house - 1).Get() > 4; }

/// The estate agent's page: its balance, and a buy button for each house.
class RealEstatePage : public engine::Component {
 public:
  explicit RealEstatePage(engine::Object& object);

  /// Greys out the button of every house that is bought.
  void CheckButtonStatus();

  engine::Button& BuyButton(int house) { return *buyHouseBtn.at(house - 1); }

 private:
  void Update(float dt) override;

  engine::Text& moneyTxt = Find<engine::Text>("moneyTxt");
  std::array<engine::Button*, kHousesForSale> buyHouseBtn{};
};

/// Sells the houses for the card. A bought house stays bought: its front doors open, and its map marker and
/// its "owned" badge show. Nothing is ever locked or hidden again here.
class RealEstateManager : public engine::Component, public engine::Shared<RealEstateManager> {
 public:
  /// `town` holds the homes "home2" to "home5"; `tuning` has a <house price="..."/> for each house for sale.
  RealEstateManager(engine::Object& object, engine::Object& town, const engine::DataNode& tuning);

  /// Buys house 1 to 4, or warns that the card falls short.
  void BuyHouse(int house);
  /// Applies every bought house: after a purchase, and as a saved game is continued.
  void CheckBuyButtonsStatus();

  std::array<float, kHousesForSale> houseValue{};

 private:
  RealEstatePage& realEstatePage;
  std::array<std::vector<home::Door*>, kHousesForSale> houseDoors;
  std::array<engine::Object*, kHousesForSale> ownedObj{};
};

/// A listing's photo, shown large while the pointer rests on it.
class RealEstateHomePhotos : public engine::Component, public engine::PointerListener {
 public:
  RealEstateHomePhotos(engine::Object& object, engine::Object& bigObj);

 private:
  void OnPointerEnter(const engine::Pointer&) override;
  void OnPointerExit(const engine::Pointer&) override;

  engine::Image& img;
  engine::Object& bigObj;
  engine::Image& bigImg;
};

}  // namespace computer
