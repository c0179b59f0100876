#include <gtest/gtest.h>

#include "computer/browser/web_browser_manager.h"
#include "computer/coins/crypto_exchange.h"
#include "engine/core/random.h"
#include "foundation/day/save_manager.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/money.h"
#include "tests/computer/desktop_test_base.h"

namespace computer {
namespace {

using foundation::kCardMoney;

const engine::Key<float> kBitcoins{"coinbtc"};
const engine::Key<float> kBitcoinPrice{"Bitcoinsavedcryptocoinprice"};

/// The exchange open on its market, with Bitcoin at its starting price of 3200.
class Exchange : public DesktopTest {
 protected:
  Exchange() { Play("tap @browserIcon \n tap @coinloopBookmark \n until 10 text \"Market\""); }

  static Coin& Bitcoin() { return *CryptoExchange::Instance->allCoins.front(); }
};

TEST(CoinAmount, TakesDecimalsWithAPointOrACommaAndRefusesWhatIsNoNumber) {
  EXPECT_FLOAT_EQ(*ReadCoinAmount("0.005"), 0.005f);
  EXPECT_FLOAT_EQ(*ReadCoinAmount("0,25"), 0.25f);
  EXPECT_FLOAT_EQ(*ReadCoinAmount("3"), 3);
  for (const char* refused : {"", "abc", "1.2.3", "nan", "inf"})
    EXPECT_FALSE(ReadCoinAmount(refused)) << refused;
}

TEST_F(Exchange, ThePriceMovesEachNightAndTurnsBackAtTheEndsOfItsBand) {
  Coin& coin = Bitcoin();
  ASSERT_EQ(coin.coinName, "Bitcoin");
  EXPECT_FLOAT_EQ(coin.coinMinValue, 800);
  EXPECT_FLOAT_EQ(coin.coinMaxValue, 9600);
  struct Case {
    float price;
    double chance, change;
    float after;
    bool up;
  };
  const Case cases[] = {
      {800, 0.5, -15, 920, true},           // at the floor a fall becomes a rise
      {9600, 0.5, 12, 8448, false},         // at the ceiling a rise becomes a fall
      {3200, 0.5, 0, 3200, false},          // no change above the floor reads as down
      {800, 0.5, 0, 800, true},             // and at the floor as up
      {3200, 0.9, -35, 2080, false},        // a wide night
      {3200, 0.5, 30, 3200 * 1.19f, true},  // a narrow one stops at 19 %
  };
  for (const Case& each : cases) {
    coin.coinPrice = each.price;
    engine::Random::Instance->Script({each.chance, each.change});
    coin.CoinExchange();
    EXPECT_FLOAT_EQ(coin.coinPrice, each.after) << each.price << " " << each.change;
    EXPECT_FLOAT_EQ(kBitcoinPrice.Get(), each.after);
    EXPECT_EQ(coin.object.Find("upArrow").IsActive(), each.up) << each.price << " " << each.change;
    EXPECT_EQ(coin.object.Find("downArrow").IsActive(), !each.up);
  }
}

TEST_F(Exchange, CoinsAreBoughtWithTheCardAndSoldBackToIt) {
  kCardMoney.Set(100);
  Play(R"(
    wait 0.1
    expect text "100.0$"
    tap @amount:1
    type "0.005"
    expect text "16.00$"
    tap @buyBtn:1
  )");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 84);
  EXPECT_FLOAT_EQ(kBitcoins.Get(), 0.005f);
  EXPECT_EQ(Bitcoin().object.Find<engine::Field>("amount").GetText(), "");

  // What is empty or no number cannot be bought, and what the card cannot pay is refused
  for (const char* typed : {"", "abc", "-1", "0"}) {
    Bitcoin().object.Find<engine::Field>("amount").SetText(typed);
    Play("wait 0.1");
    EXPECT_FALSE(Bitcoin().object.Find<engine::Button>("buyBtn").IsInteractable()) << typed;
    EXPECT_EQ(Bitcoin().object.Find<engine::Text>("totalAmountTxt").GetText(), "0,00$") << typed;
  }
  Play("tap @amount:1 \n type \"1\" \n tap @buyBtn:1 \n until 1 text \"Not enough balance on credit card\"");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 84);
  EXPECT_FLOAT_EQ(kBitcoins.Get(), 0.005f);

  Play(R"(
    tap @walletTab
    tap @amountInput:1
    type "0.006"
    wait 0.1
  )");
  SellCoin* sale = nullptr;
  CryptoExchange::Instance->object.ForEachBelow<SellCoin>([&](SellCoin& each) {
    if (each.coinTag == "btc") sale = &each;
  });
  ASSERT_TRUE(sale);
  EXPECT_FALSE(sale->object.Find<engine::Button>("sellButton").IsInteractable()) << "more than is held";
  Play(R"(
    key Backspace
    wait 0.1
    type "2"
    wait 0.1
    expect text "6.40$"
    tap @sellButton:1
  )");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 90.4f);
  EXPECT_NEAR(kBitcoins.Get(), 0.003f, 1e-7f);
  Play("tap @sellAllButton:1");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 100);
  EXPECT_FLOAT_EQ(kBitcoins.Get(), 0);
}

TEST_F(Exchange, HoldingsAreKeptAtOnceAndTheNightMovesTheSavedPrice) {
  foundation::SaveManager::Instance->Save();  // a game to continue
  kCardMoney.Set(1000);
  kBitcoinPrice.Set(9000);
  Play("tap @amount:1 \n type \"0.1\" \n tap @buyBtn:1 \n wait 0.1 \n restart \n continue \n wait 0.5");
  EXPECT_FLOAT_EQ(kBitcoins.Get(), 0.1f) << "bought before any night";
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 680) << "at the price of the page as it was, 3200";
  EXPECT_FLOAT_EQ(Bitcoin().coinPrice, 9000) << "the saved price is read as the game loads";

  foundation::SleepManager::Instance->Sleep();
  Play("until 8 key gameday == 1");
  // From 9000 a night moves it to between 5400 and 12600; a night from the scene's 3200 could not pass 4480
  EXPECT_GT(kBitcoinPrice.Get(), 5000);
  EXPECT_FLOAT_EQ(kBitcoinPrice.Get(), Bitcoin().coinPrice);
}

}  // namespace
}  // namespace computer
