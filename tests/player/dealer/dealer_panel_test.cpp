/*
 * Sells items from the bag through the dealer's panel and reads his offer off the screen as the
 * player would. The offer is 40 percent of the summed prices times the day's factor, plus an
 * amount won or lost by bargaining. The fixture sets the factor to 1 so that sums are exact.
 * Bargaining also raises his anger, which blocks the panel when full until Sleeped clears it.
 */
#include "player/dealer/dealer_panel.h"

#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"
#include "player/bag/inventory.h"
#include "player/items/all_game_objets.h"
#include "player/player_controller.h"
#include "tests/game_test_base.h"

namespace player {
namespace {

using testing::HasSubstr;

class Dealer : public MainSceneTest {
 protected:
  Dealer() {
    dealer.dealerDailyValue = 1;
    Play("until 30 text \"Talk to Tovrin\" \n teleport tag:dealer");
  }

  /// Puts these into the bag, and the bag's first ones into his cells, opening his panel if need be.
  void Offer(std::initializer_list<std::string_view> items) {
    // Offer counts cells from 1 for both sides, so it relies on the bag and his cells being empty
    // when it is called.
    for (const std::string_view id : items)
      Inventory::Instance->AddItem(*AllGameObjets::Instance->FindItem(id), 0);
    if (!dealer.dealerPanelObj.IsActive()) Play("press E \n wait 0.3");
    for (std::size_t i = 1; i <= items.size(); ++i)
      Play(fmt::format("tap @bagSlot:{} \n tap @dealerSlot:{}", i, i));
  }

  /// What the panel shows as his offer.
  float ShownOffer() {
    // Cuts the number out of the screen text: from @priceTxt "$5.6" it gives 5.6, as stof stops at
    // the closing quote. Without a price the check fails and 0 is returned.
    const std::string screen = Play("wait 0.05 \n screen");
    constexpr std::string_view kPrice = "@priceTxt \"$";
    const std::size_t at = screen.find(kPrice);
    EXPECT_NE(at, std::string::npos) << screen;
    return at == std::string::npos ? 0 : std::stof(screen.substr(at + kPrice.size()));
  }

  DealerPanel& dealer = *DealerPanel::Instance;
};

TEST_F(Dealer, HeOffersFortyPercentOfThePricesByTheDaysFactor) {
  Offer({"toy1", "vase1"});  // $8 and $12
  // 8 + 12 = 20, and 40 percent of that is 8. The factor 0.7 below turns it into 5.6 with the
  // items still lying there.
  EXPECT_FLOAT_EQ(ShownOffer(), 8);
  dealer.dealerDailyValue = 0.7f;
  EXPECT_FLOAT_EQ(ShownOffer(), 5.6f);

  const float cash = foundation::kMoney.Get();
  Play("tap \"Accept\"");
  EXPECT_FLOAT_EQ(foundation::kMoney.Get(), cash + 5.6f);
  EXPECT_EQ(LastSound(), "cashRegister");
  EXPECT_THAT(Play("screen"), HasSubstr("@priceTxt \"$0.0\""));
  // The sale emptied his cells, so a second Accept has nothing to sell and must not pay again.
  Play("tap \"Accept\"");
  EXPECT_THAT(Play("screen"), HasSubstr("I have to put something to sell"));
  EXPECT_FLOAT_EQ(foundation::kMoney.Get(), cash + 5.6f);
}

TEST_F(Dealer, BargainingAngersHimAndMovesTheOfferByFiveToTenPercent) {
  Offer({"vase4"});  // $850
  const float before = ShownOffer();
  // A bargain that goes his way, so that the cheap vase after it still fetches something.
  engine::Random random(2);
  Play("tap \"Bargain\" \n wait 0.5");
  EXPECT_GE(dealer.angryValue, 10);
  EXPECT_LT(dealer.angryValue, 90);
  // Half a second in, the offer is still moving, and both buttons are locked until it settles.
  const std::string sliding = Play("screen");
  EXPECT_THAT(sliding, HasSubstr("@bargainingBtn \"Bargain\" [disabled]"));
  EXPECT_THAT(sliding, HasSubstr("@approvedBtn \"Accept\" [disabled]"));

  // His cells still hold the vase, so the panel refuses to close.
  Play("key Escape");
  EXPECT_THAT(Play("screen"), HasSubstr("I must get all the items back"));
  EXPECT_TRUE(dealer.dealerPanelObj.IsActive());

  // Waits for his message to come and go, so that the settled offer is read and not a passing
  // value.
  Play("until 10 text \"s his offer\" \n until 3 no-text \"s his offer\"");
  const float after = ShownOffer();
  const bool raised = after > before;
  // Allows a change of 4.9 to 10.1 percent, a little slack for the rounded price on screen. On the
  // opening offer of 340, five to ten percent is 17 to 34 dollars.
  EXPECT_NEAR(std::abs(after / before - 1), 0.075f, 0.026f);
  const std::string adjusted = Play("screen");
  EXPECT_THAT(adjusted, HasSubstr(raised ? "@bargainingTxt \"(+" : "@bargainingTxt \"(-"));

  // The adjustment stays while the panel is open, also for what is sold next.
  Play("tap \"Accept\"");
  Offer({"vase1"});
  // The adjustment carries over as a fixed sum of money and not as a percentage: 40 percent of 12
  // is 4.8, and the earlier difference is added whole.
  EXPECT_NEAR(ShownOffer(), 4.8f + (after - before), 0.11f);
  Play("tap \"Accept\" \n key Escape \n wait 0.3");
  EXPECT_FALSE(dealer.dealerPanelObj.IsActive() || PlayerController::Instance->freezed);
  Offer({"vase1"});
  EXPECT_FLOAT_EQ(ShownOffer(), 4.8f) << "closing forgets the bargaining";
}

TEST_F(Dealer, AtFullAngerHeStopsBargainingAndTurnsThePlayerAwayUntilTheNight) {
  Offer({"vase2"});
  // Starts just under the limit, so one bargain reaches it. The value ends at exactly 100 and does
  // not run past it.
  dealer.angryValue = 95;
  Play("tap \"Bargain\" \n until 10 text \"s his offer\" \n until 3 no-text \"s his offer\"");
  EXPECT_EQ(dealer.angryValue, 100);
  EXPECT_THAT(Play("screen"), HasSubstr("@bargainingBtn \"Bargain\" [disabled]"));
  // Sells first, because the panel does not close while items lie in his cells.
  Play("tap \"Accept\" \n key Escape \n wait 0.3 \n press E");
  EXPECT_THAT(Play("screen"), HasSubstr("He looks very angry. I'd better come tomorrow"));
  EXPECT_FALSE(dealer.dealerPanelObj.IsActive());

  dealer.Sleeped();
  EXPECT_EQ(dealer.angryValue, 0);
  // A new factor is set for the day. Between 0.7 and 1.3, a vase of $12 would bring 3.36 to 6.24.
  EXPECT_GE(dealer.dealerDailyValue, 0.7f);
  EXPECT_LE(dealer.dealerDailyValue, 1.3f);
  Play("wait 3.5 \n press E \n wait 0.3");
  EXPECT_TRUE(dealer.dealerPanelObj.IsActive());
  EXPECT_THAT(Play("screen"), testing::Not(HasSubstr("@bargainingBtn \"Bargain\" [disabled]")));
}

TEST_F(Dealer, HeSendsAPlayerWhoSmellsToTheShower) {
  // Exactly 25 is still turned away, and 25.1 below is let in, which fixes the edge of the rule.
  foundation::PlayerStats::Instance->hygiene = 25;
  Play("press E");
  EXPECT_THAT(Play("screen"), HasSubstr("You smell disgusting, get out of the shop. Take a shower!"));
  EXPECT_FALSE(dealer.dealerPanelObj.IsActive());

  foundation::PlayerStats::Instance->hygiene = 25.1f;
  Play("wait 3.5 \n press E \n wait 0.3");
  EXPECT_TRUE(dealer.dealerPanelObj.IsActive() && Inventory::Instance->inventoryObj.IsActive());
  EXPECT_EQ(LastSound(), "bagOpen");
}

}  // namespace
}  // namespace player
