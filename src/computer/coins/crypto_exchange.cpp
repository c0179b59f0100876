/*
 * Keeps a market of coins whose prices drift, and lets the player trade them against the card
 * balance. Coin and SellCoin rewrite their labels and buttons from Update, while the trades run
 * from button clicks and read the typed text afresh. CryptoExchange hands each sale the coin of
 * its tag, so the components below it must exist before it is built. Holdings and prices sit under
 * store keys that the coin makes from its tag and name.
 */
#include "computer/coins/crypto_exchange.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "computer/desktop/computer_click.h"
#include "engine/core/random.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"

namespace computer {
namespace {

using foundation::kCardMoney;

/// Shown in English whatever the language, as the bank's own wording.
constexpr std::string_view kNotEnoughOnCard = "Not enough balance on credit card";

/// Sums of coins picked up one by one are a little off in their last digit; selling all of them still works.
bool Holds(float holdings, float amount) { return amount <= holdings + 1e-6f * std::max(1.0f, holdings); }

}  // namespace

// Turns "0,5" into 0.5. Infinity and NaN count as no number, since they would spread into totals
// and holdings. Zero and negative amounts do pass, so callers test for those themselves.
std::optional<float> ReadCoinAmount(std::string_view text) {
  std::string typed(text);
  std::ranges::replace(typed, ',', '.');
  const std::optional<float> value = engine::ParseFloat(typed);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

Coin::Coin(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      coinTag(node.Text("tag")),
      coinName(node.Text("name")),
      scenePrice(node.Get<float>("price")),
      icon(node.Text("icon")) {
  // At once, so that a night before the page is first shown moves the saved price and not the scene's.
  SetCoin();
  buyBtn.clicked.Listen(*this, &Coin::BuyCoin);
}

void Coin::SetCoin() {
  coinNameTxt.SetText(coinName);
  coinImage.SetIcon(icon);
  coinPrice = SavedPrice().GetOr(scenePrice);
  // The band follows the coin's own starting price, so that it holds over any number of nights.
  coinMaxValue = scenePrice * 3;
  // A coin that starts at 42000 has a band from 10500 to 126000.
  coinMinValue = scenePrice * 0.25f;
  priceTxt.SetText(engine::Fixed(coinPrice, 2) + "$");
  exchangeValueTxt.SetText("%0");
  upArrow.SetActive(false);
  downArrow.SetActive(false);
}

void Coin::CoinExchange() {
  int change = engine::RandomValue() > 0.7f ? engine::RandomInt(-40, 40) : engine::RandomInt(-20, 20);
  // At an end of the band the price turns back.
  bool rises;
  // A falling or zero draw turns upwards only at or below the lower end; a rising draw is kept
  // only below the upper end.
  if (change <= 0) {
    rises = coinPrice <= coinMinValue;
  } else {
    rises = coinPrice < coinMaxValue;
  }
  if (rises != (change > 0)) change = -change;
  upArrow.SetActive(rises);
  downArrow.SetActive(!rises);
  // The band is tested on the price before the move. With an upper end of 126000, a price of
  // 120000 that rises 20 percent lands on 144000, and draws then push it down until it is below
  // the end again.
  coinPrice += coinPrice * static_cast<float>(change) * 0.01f;
  exchangeValueTxt.SetText("%" + std::to_string(std::abs(change)));
  SavedPrice().Set(coinPrice);
}

void Coin::Update(float) {
  priceTxt.SetText(engine::Fixed(coinPrice, 2) + "$");
  const std::optional<float> typed = ReadCoinAmount(amount.GetText());
  totalAmount = typed ? *typed * coinPrice : 0;
  if (!typed || totalAmount <= 0) {
    totalAmount = 0;
    buyBtn.SetInteractable(false);
    totalAmountTxt.SetText("0,00$");
  } else {
    totalAmountTxt.SetText(engine::Fixed(totalAmount, 2) + "$");
    buyBtn.SetInteractable(true);
  }
}

void Coin::BuyCoin() {
  const std::optional<float> typed = ReadCoinAmount(amount.GetText());
  if (typed && *typed > 0) {
    const float total = *typed * coinPrice;
    // The coins are added only once the payment has gone through; a refused one leaves the typed
    // amount in the field.
    if (foundation::TryPay(kCardMoney, total)) {
      Holdings().Add(*typed);  // in the payment's commit
      amount.SetText("");
    } else {
      foundation::Warn(kNotEnoughOnCard);
    }
  }
  ComputerClickSfx();
}

SellCoin::SellCoin(engine::Object& object, const engine::DataNode& node)
    : Component(object), coinTag(node.Text("coin")) {
  sellButton.clicked.Listen(*this, &SellCoin::Sell);
  Find<engine::Button>("sellAllButton").clicked.Listen(*this, &SellCoin::SellAll);
}

void SellCoin::Update(float) {
  if (!myCoin) return;
  price = myCoin->coinPrice;
  const float held = myCoin->Holdings().Get();
  const std::optional<float> typed = ReadCoinAmount(amountInput.GetText());
  sellPrices = typed ? *typed * price : 0;
  ownedAmountTxt.SetText(engine::Fixed(held, 3));
  priceTxt.SetText(engine::Fixed(price, 2) + "$");
  totalAmount.SetText(engine::Fixed(std::max(sellPrices, 0.0f), 2) + "$");
  sellButton.SetInteractable(typed && sellPrices > 0 && Holds(held, *typed));
  Find<engine::Button>("sellAllButton").SetInteractable(held > 0);
}

void SellCoin::Sell() {
  const std::optional<float> typed = ReadCoinAmount(amountInput.GetText());
  if (myCoin && typed && *typed > 0) {
    const auto holdings = myCoin->Holdings();
    if (Holds(holdings.Get(), *typed)) {
      kCardMoney.Add(*typed * price);
      // Holds lets the amount exceed the holdings by a hair, one millionth when up to one coin is
      // held, so the rest is kept from going below zero.
      holdings.Set(std::max(0.0f, holdings.Get() - *typed));
      sellPrices = 0;
      amountInput.SetText("");
    }
  }
  ComputerClickSfx();
}

void SellCoin::SellAll() {
  if (myCoin) {
    const auto holdings = myCoin->Holdings();
    if (holdings.Get() > 0) {
      // The payment reads the holdings, so it has to come before they are set to zero.
      kCardMoney.Add(holdings.Get() * myCoin->coinPrice);
      holdings.Set(0);
    }
  }
  ComputerClickSfx();
}

// Coins are collected first because the second walk matches against that list. A sale without a
// match keeps a null coin, which its methods check for; with a tag used twice the later coin wins.
CryptoExchange::CryptoExchange(engine::Object& object) : Component(object) {
  object.ForEachBelow<Coin>([this](Coin& coin) { allCoins.push_back(&coin); });
  object.ForEachBelow<SellCoin>([this](SellCoin& sale) {
    for (Coin* coin : allCoins) {
      if (coin->coinTag == sale.coinTag) sale.myCoin = coin;
    }
  });
  engine::Object& market = Find("market");
  engine::Object& wallet = Find("wallet");
  // Both handlers act only when their tab goes on, so a tab going off leaves the panels to the
  // other.
  Find<engine::Toggle>("marketTab").changed.Listen(*this, [&market, &wallet](bool on) {
    if (on) market.SetActive(true), wallet.SetActive(false);
  });
  Find<engine::Toggle>("walletTab").changed.Listen(*this, [&market, &wallet](bool on) {
    if (on) wallet.SetActive(true), market.SetActive(false);
  });
}

void CryptoExchange::Update(float) { moneyTxt.SetText(foundation::TrailingDollars(kCardMoney.Get())); }

}  // namespace computer
