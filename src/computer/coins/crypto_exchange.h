#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"
#include "engine/store/key.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace computer {

/// A coin amount as typed: decimals with a point or a comma. None for an empty text or one that is no number.
std::optional<float> ReadCoinAmount(std::string_view text);

/// One coin of the exchange: `<coin tag="btc" name="Bitcoin" price="42000" icon="bitcoin"/>`. Its holdings
/// are "coin" and the tag, its price the name and "savedcryptocoinprice".
class Coin : public engine::Component {
 public:
  Coin(engine::Object& object, const engine::DataNode& node);

  void SetCoin();
  void BuyCoin();
  /// The night's move of the price, within the band, and its saving.
  void CoinExchange();

  engine::Key<float, std::string> Holdings() const { return {"coin" + coinTag}; }
  engine::Key<float, std::string> SavedPrice() const { return {coinName + "savedcryptocoinprice"}; }

  const std::string coinTag;
  const std::string coinName;
  const float scenePrice;
  float coinPrice = 0;
  float coinMaxValue = 0;
  float coinMinValue = 0;

 private:
  void Update(float dt) override;

  std::string icon;
  engine::Text& priceTxt = Find<engine::Text>("priceTxt");
  engine::Text& totalAmountTxt = Find<engine::Text>("totalAmountTxt");
  engine::Text& exchangeValueTxt = Find<engine::Text>("exchangeValueTxt");
  engine::Text& coinNameTxt = Find<engine::Text>("coinNameTxt");
  engine::Icon& coinImage = Find<engine::Icon>("coinImage");
  engine::Object& upArrow = Find("upArrow");
  engine::Object& downArrow = Find("downArrow");
  engine::Field& amount = Find<engine::Field>("amount");
  engine::Button& buyBtn = Find<engine::Button>("buyBtn");
  float totalAmount = 0;
};

/// A coin on the selling side: `<sell-coin coin="btc"/>`, for the coin of that tag.
class SellCoin : public engine::Component {
 public:
  SellCoin(engine::Object& object, const engine::DataNode& node);

  void Sell();
  void SellAll();

  const std::string coinTag;
  Coin* myCoin = nullptr;

 private:
  void Update(float dt) override;

  engine::Field& amountInput = Find<engine::Field>("amountInput");
  engine::Button& sellButton = Find<engine::Button>("sellButton");
  engine::Text& ownedAmountTxt = Find<engine::Text>("ownedAmountTxt");
  engine::Text& priceTxt = Find<engine::Text>("priceTxt");
  engine::Text& totalAmount = Find<engine::Text>("totalAmount");
  float price = 0;
  float sellPrices = 0;
};

/// The exchange's site: the market to buy from, the wallet to sell from, and the card balance.
class CryptoExchange : public engine::Component, public engine::Shared<CryptoExchange> {
 public:
  explicit CryptoExchange(engine::Object& object);

  std::vector<Coin*> allCoins;

 private:
  void Update(float dt) override;

  engine::Text& moneyTxt = Find<engine::Text>("moneyTxt");
};

}  // namespace computer
