/*
 * Checks the scratch card page at two levels: the pure functions that turn a draw into an amount
 * and six amounts into a prize, and the whole page worked by taps and drags. In the page test the
 * purchase comes first, then SetGame fixes the amounts, and the drags uncover cells until the
 * sixth settles the card. The drags build on one another, so their order matters to the counts
 * that follow them.
 */
#include "computer/gambling/scratch_card.h"
#include "computer/browser/web_browser_manager.h"
#include "engine/ui/controls/scratch.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"
#include "tests/computer/gambling_site.h"

namespace computer {
namespace {

using foundation::kCardMoney;

class ScratchCard : public GamblingSite<ScratchPage> {
 protected:
  // Adds the flags up as 0 or 1, which gives the number of uncovered cells.
  int Seen() const {
    int seen = 0;
    for (const ScratchMoney* cell : site.cells) seen += cell->seeTheMoney;
    return seen;
  }
};

TEST_F(ScratchCard, AmountsAreDrawnByTheirShareAndThreeAlikePayTheHighest) {
  // A draw right on a border gets the higher amount: 0.19 still gives 20, while 0.2 gives 50.
  for (const auto& [draw, amount] : {std::pair{0.0f, 20},
                                     {0.19f, 20},
                                     {0.2f, 50},
                                     {0.45f, 100},
                                     {0.65f, 500},
                                     {0.8f, 1000},
                                     {0.9f, 5000},
                                     {0.999f, 5000}}) {
    EXPECT_EQ(ScratchPage::AmountOf(draw), amount) << draw;
  }
  using Card = std::array<int, ScratchPage::kCells>;
  // Two triples pay the higher one alone, 5000 and not 6000. Further down, three pairs pay
  // nothing, and a fourth 500 adds nothing to the three.
  EXPECT_EQ(ScratchPage::PrizeOf(Card{1000, 1000, 1000, 5000, 5000, 5000}), 5000);
  EXPECT_EQ(ScratchPage::PrizeOf(Card{20, 20, 20, 50, 50, 100}), 20);
  EXPECT_EQ(ScratchPage::PrizeOf(Card{20, 20, 50, 50, 100, 100}), 0);
  EXPECT_EQ(ScratchPage::PrizeOf(Card{500, 100, 500, 20, 500, 500}), 500);
}

TEST_F(ScratchCard, ACardCostsFiftyAndTheBudgetAndRefusesInOrder) {
  kCardMoney.Set(50);
  Play("tap @BuyStrach");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 0);
  EXPECT_FLOAT_EQ(Budget(), 90);
  EXPECT_TRUE(site.scratchPanel.IsActive());
  Play("tap @BackScratchBtn");
  EXPECT_FALSE(site.scratchPanel.IsActive());

  // The card is at 0 from the first purchase, so both refusals apply and the balance is seen to
  // come first. With 60 on the card only the motivation is left to refuse.
  foundation::PlayerStats::Instance->gamblingMotivation = 0;
  Play("wait 2\ntap @BuyStrach\nwait 0.1\nexpect text \"Not enough balance on credit card\"");
  kCardMoney.Set(60);
  Play("wait 2.1\ntap @BuyStrach\nwait 0.1\nexpect text \"You don't want to do this anymore today\"");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 60);
  EXPECT_FALSE(site.scratchPanel.IsActive());
}

TEST_F(ScratchCard, TheFingerUncoversOnlyTheCellsItPassesAndTheSixthDecides) {
  Play("tap @BuyStrach");
  // With both triples on the card, the payout also shows which of them the page picks.
  site.SetGame({1000, 1000, 1000, 5000, 5000, 5000});
  engine::Scratch& cover = site.object.Find("cover").Require<engine::Scratch>();

  // From the middle, on the line between the rows, along the top row held down all the way: its three cells
  // and the one below where the finger went down, but not the bottom row's outer two.
  Play("drag @cover -230 -75\ndrag @cover 230 -75");
  EXPECT_EQ(Seen(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(site.cells[i]->seeTheMoney) << i;
  // Cells 0 to 2 are the top row and 3 to 5 the bottom one. Cell 4 lies below the starting point,
  // so it is the fourth one seen.
  EXPECT_FALSE(site.cells[3]->seeTheMoney);
  EXPECT_FALSE(site.cells[5]->seeTheMoney);
  const float uncovered = cover.Uncovered();
  EXPECT_GT(uncovered, 0.05f);
  EXPECT_LT(uncovered, 0.5f);
  // Going over the same way again makes no new marks.
  Play("drag @cover -230 -75\ndrag @cover 230 -75");
  EXPECT_FLOAT_EQ(cover.Uncovered(), uncovered);

  Play("drag @cover -230 75");
  EXPECT_EQ(Seen(), 5);
  EXPECT_FALSE(site.endgame) << "five cells do not decide a card";
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 950);
  Play("drag @cover 230 75\nwait 0.1");
  EXPECT_TRUE(site.endgame);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 950 + 5000);
  EXPECT_TRUE(site.endGamePanel.IsActive());
  Play("expect text \"You won $5000\"");

  // Another card is whole again, and pays nothing more until it is scratched.
  Play("tap @TryAgainBtn");
  EXPECT_EQ(cover.Uncovered(), 0);
  EXPECT_EQ(Seen(), 0);
  EXPECT_FALSE(site.endGamePanel.IsActive());
  // The new card costs another 50: 950 + 5000 - 50 = 5900.
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 5900);
}

}  // namespace
}  // namespace computer
