/*
 * Plays the case page through scripted taps in a running game and checks the card, the panels and
 * the drawn skin after the steps. A tap on a case starts a spin, and Spin() has to follow before a
 * test reads the result. The card balance and the player's motivation are shared game state, so
 * the refusal tests set them just before the tap they are about. Two tests also hold the cell that
 * the page picks against the geometry of the strip.
 */
#include "computer/gambling/knife_cases.h"
#include "computer/browser/web_browser_manager.h"
#include "engine/ui/element.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"
#include "tests/computer/gambling_site.h"

namespace computer {
namespace {

using foundation::kCardMoney;

class KnifeCases : public GamblingSite<SkinCase> {
 protected:
  // The strip runs for ten seconds, so a limit of 12 leaves room for the win panel to appear.
  void Spin() {
    game.RunUntil(12, [this] { return site.winPanel.IsActive(); });
  }
};

TEST_F(KnifeCases, TheCasesHoldTheirKnivesAndAtLeastTwentyFourSkinsInAll) {
  EXPECT_GE(site.knives.size(), 24u);
  for (SkinCase::Case which :
       {SkinCase::Case::low, SkinCase::Case::normal, SkinCase::Case::high, SkinCase::Case::rare}) {
    float total = 0;
    for (const Knife& knife : site.Contents(which)) {
      EXPECT_TRUE(knife.skinIcon);
      EXPECT_FALSE(knife.itemName.empty());
      total += knife.itemPrice;
    }
    // An empty case fails here too: 0 / 0 is not a number, and no less-than comparison with it
    // holds.
    EXPECT_LT(total / static_cast<float>(site.Contents(which).size()),
              SkinCase::kPrices[static_cast<std::size_t>(which)])
        << "a case is worth less than it costs, on the whole";
  }
}

TEST_F(KnifeCases, ACaseIsPaidFromTheCardAndTheBudgetAndRefusedInOrder) {
  kCardMoney.Set(20);
  Play("tap @SelectLowCase");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 0);
  EXPECT_FLOAT_EQ(Budget(), 90);
  EXPECT_TRUE(site.startskinsBool);
  EXPECT_TRUE(site.casespinPanel.IsActive());
  Spin();

  Play("tap @BackCases");
  // Both reasons to refuse now hold, too little money and no motivation, so the text shows that
  // the balance is tested first.
  kCardMoney.Set(49);
  foundation::PlayerStats::Instance->gamblingMotivation = 0;
  Play("wait 2\ntap @SelectNormalCase\nwait 0.1\nexpect text \"Not enough balance on credit card\"");
  kCardMoney.Set(400);
  Play("wait 2.1\ntap @SelectRareCase\nwait 0.1\nexpect text \"You don't want to do this anymore today\"");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 400);
  EXPECT_FALSE(site.casespinPanel.IsActive());
  EXPECT_TRUE(site.selectCasesPanel.IsActive());
}

TEST_F(KnifeCases, TheStripStopsAfterTenSecondsOnTheSkinUnderThePointerAndSellsIt) {
  Play("tap @SelectHighCase\nwait 9");
  EXPECT_TRUE(site.startskinsBool);
  EXPECT_FALSE(site.winPanel.IsActive());
  EXPECT_GT(site.mainBoxX, 30000) << "it has run most of its way";
  Spin();
  EXPECT_FALSE(site.startskinsBool);
  EXPECT_NEAR(site.mainBoxX, 50 * site.speed, 0.01f * 50 * site.speed);
  ASSERT_NE(site.winSkin, nullptr);
  EXPECT_EQ(site.winSkin, site.skinBoxs[static_cast<std::size_t>(site.CellAtPointer())]);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 800 + site.winSkin->itemPrice);

  // The cell that shows under the pointer's line is the one sold.
  const engine::Rect strip = site.object.Find("mainBox").Require<engine::Element>().Frame();
  const float pointer = strip.Center().x;
  const Skins* nearest = nullptr;
  float distance = 1e9f;
  for (int i = 1; i <= SkinCase::kShownCells; ++i) {
    const Skins& cell = site.object.Find("skin" + std::to_string(i)).Require<Skins>();
    const engine::Rect frame = cell.object.Require<engine::Element>().Frame();
    // Zero while the pointer is over the cell, otherwise the gap to the nearer edge: for a cell
    // from 100 to 240 and a pointer at 243 it is max(-143, 3, 0) = 3.
    const float away =
        std::max({frame.position.x - pointer, pointer - frame.position.x - frame.size.x, 0.0f});
    if (away < distance) distance = away, nearest = &cell;
  }
  ASSERT_NE(nearest, nullptr);
  EXPECT_EQ(nearest->mySkin, site.winSkin);
  // A pointer that stops between two cells is at most half the gap away from the nearer one.
  EXPECT_LE(distance, (SkinCase::kCellPitch - SkinCase::kCellWidth) / 2);
}

TEST_F(KnifeCases, BetweenTwoCellsTheNearerWins) {
  Play("tap @SelectLowCase");
  Spin();
  const float pointer = site.object.Find("mainBox").Require<engine::Element>().Frame().size.x / 2;
  const float cellStart = 100 * SkinCase::kCellPitch;
  for (const auto& [into, cell] :
       {std::pair{0.0f, 100}, {70.0f, 100}, {140.0f, 100}, {144.0f, 100}, {146.0f, 101}, {149.9f, 101}}) {
    // Sets the strip's offset so that the pointer lies this far past the start of cell 100.
    // Between 144 and 146 the choice passes on to cell 101.
    site.mainBoxX = cellStart + into - pointer;
    EXPECT_EQ(site.CellAtPointer(), cell) << into;
  }
}

TEST_F(KnifeCases, OpeningAgainKeepsTheCaseAndARefusalLeavesTheResultToGoBackFrom) {
  Play("tap @SelectHighCase");
  Spin();
  const float afterFirst = kCardMoney.Get();
  Play("tap @OpenAgain");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), afterFirst - 200);
  EXPECT_TRUE(site.chosen[static_cast<std::size_t>(SkinCase::Case::high)]);
  EXPECT_FALSE(site.winPanel.IsActive());
  Spin();

  // A refused reopening has to leave the old result up, since the way back to the cases is tapped
  // from there.
  foundation::PlayerStats::Instance->gamblingMotivation = 0;
  const float before = kCardMoney.Get();
  Play("tap @OpenAgain\nwait 0.1\nexpect text \"You don't want to do this anymore today\"");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), before);
  EXPECT_TRUE(site.winPanel.IsActive());
  Play("tap @BackCases");
  EXPECT_TRUE(site.selectCasesPanel.IsActive());
  EXPECT_FALSE(site.casespinPanel.IsActive());
}

}  // namespace
}  // namespace computer
