/*
 * Checks the prices of the agency's campaigns, then runs campaigns through its page and lets the
 * nights pass. Each call of CheckAllBilboards is one night: it counts the campaigns down, ends
 * those that have run out, and changes the adverts on free boards. The tests read the outcome both
 * from the boards and from the stored keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/store/key.h"
#include "engine/ui/text.h"
#include "streaming/billboards/bilboard.h"
#include "tests/game_test_base.h"

namespace streaming {
namespace {

// 1620 is 3 × 4 × 135, and the $540 of the campaign below is 2 × 2 × 135. For the Internet a
// second day costs less than the first: 20 for one day, 30 for two.
TEST(BillboardFees, BoardsAndDaysMakeThePrice) {
  EXPECT_EQ(BilboardFee(3, 4), 1620);
  EXPECT_EQ(InternetFee(10, 1), 20);
  EXPECT_EQ(InternetFee(10, 2), 30);
  EXPECT_EQ(InternetFee(12.5f, 3), 56);
}

/// The agency's page open, with money on the card.
class Billboards : public MainSceneTest {
 protected:
  // The money and the name are set before the page opens, and the last line waits for the page, so
  // a test can use its controls at once. The name has tags in it to show that a board prints them
  // as text.
  Billboards() {
    Play(R"(
      set cardmoney float 2000
      set blendernickname string <b>Panda</b>
      desktop
      tap @browserIcon
      tap @bilboardcoBookmark
      until 10 text "Be seen all over town"
    )");
  }

  BilboardManager& boards() { return *BilboardManager::Instance; }
  std::string Shown(int board, std::string_view text) {
    return boards().bilboards[board]->object.Find<engine::Text>(text).GetText();
  }
  /// The stock advert that shows, or none while a campaign runs.
  const engine::Object* Advert(int board) {
    // Looks for the first active advert, and also fails the test if a board ever shows two at
    // once.
    const std::vector<engine::Object*>& ads = boards().bilboards[board]->myAds;
    const auto shown = std::ranges::find_if(ads, [](const engine::Object* ad) { return ad->IsActive(); });
    EXPECT_LE(std::ranges::count_if(ads, [](const engine::Object* ad) { return ad->IsActive(); }), 1);
    return shown == ads.end() ? nullptr : *shown;
  }
};

TEST_F(Billboards, ACampaignShowsTheNameAndMessageAsTypedUntilItsLastNight) {
  ASSERT_EQ(boards().bilboards.size(), 4u);
  Play("slide @numberOfBilboardSlider 2 \n slide @adDurationSlider 2 \n expect text \"$540\"");
  // Two boards for two days cost 540, which leaves 1460 of the 2000. Boards 0 and 1 are taken, so
  // board 2 still has its stock advert.
  Play("tap \"Start the campaign\" \n expect key cardmoney == 1460 \n expect key bilboardCounter1 == 2");
  EXPECT_EQ(Shown(0, "channelNameTxt"), "<b>Panda</b>");
  EXPECT_EQ(Shown(1, "adsMessageTxt"), "Come and watch me live!")
      << "the field's hint stands in for an empty one";
  EXPECT_EQ(Advert(0), nullptr);
  EXPECT_NE(Advert(2), nullptr);
  Play("expect no-text \"Insufficient funds\"");

  boards().CheckAllBilboards();
  EXPECT_TRUE(boards().bilboards[0]->bilboardActive);
  Play("expect key bilboardCounter0 == 1");
  boards().CheckAllBilboards();
  EXPECT_FALSE(boards().bilboards[0]->bilboardActive)
      << "a campaign of two days gives way on its second night";
  EXPECT_NE(Advert(0), nullptr);
  Play("expect key bilboardCounter0 == 0");
}

TEST_F(Billboards, AFreeBoardShowsAnotherOfTheTownsAdvertsNowAndThen) {
  std::set<const engine::Object*> seen;
  for (int night = 0; night < 20; ++night) {
    boards().CheckAllBilboards();
    seen.insert(Advert(1));
  }
  EXPECT_GE(seen.size(), 3u);
  EXPECT_FALSE(seen.contains(nullptr));
}

TEST_F(Billboards, AKeptCampaignComesBackAndTheInternetOneCountsDown) {
  Play(
      "set bilboardCounter3 int 2 \n set bilboardChannelname string Fox \n set bilboardAdsMessage string Hi");
  // The keys are written by hand and then loaded, as if the campaign came from a saved game. The 3
  // in the counter's key is the board's index.
  boards().bilboards[3]->LoadBilboard();
  EXPECT_EQ(Shown(3, "channelNameTxt"), "Fox");
  EXPECT_TRUE(boards().bilboards[3]->bilboardActive);

  // A budget of 10 for one day costs 20, so 10 on the card is refused and 100 leaves 80.
  Play(
      "set cardmoney float 10 \n tap \"Internet\" \n slide @dailyAdsBudgetSlider 10 \n tap \"Start the "
      "campaign\"");
  Play(
      "until 1 text \"Insufficient funds\" \n set cardmoney float 100 \n wait 2 \n tap \"Start the "
      "campaign\"");
  Play("expect key cardmoney == 80 \n expect key internetadsday == 1");
  boards().CheckAllBilboards();
  Play("expect key internetadsday == 0");
}

}  // namespace
}  // namespace streaming
