/*
 * Plays through a membership page in the in-game browser: days are bought with the card, each
 * night uses one up, and the gallery opens only while some remain. The fixture opens the browser
 * and loads the page afresh, and can do so again later in a test. The day count lives in a stored
 * key that outlasts the page, whereas the panel being shown starts over with each load.
 */
#include "computer/browser/web_browser_manager.h"
#include "computer/photos/zorn_hub_page.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/money.h"
#include "tests/computer/desktop_test_base.h"

namespace computer {
namespace {

using foundation::kCardMoney;

class ZornHub : public DesktopTest {
 protected:
  ZornHub() {
    Play("tap @browserIcon");
    Open();
  }

  /// From the start page, so that it loads afresh.
  void Open() {
    WebBrowserManager& browser = *WebBrowserManager::Instance;
    browser.OpenWebPage(browser.StartPage());
    // Waiting until the page is hidden matters: otherwise the second wait could be met by the old
    // page still showing, before the new load had begun.
    game.RunUntil(30, [this] { return !page.object.IsActive(); });
    browser.OpenWebPage(page.object.Require<Url>());
    game.RunUntil(30, [this] { return page.object.IsActive(); });
  }

  bool Shows(std::string_view panel) const { return page.object.Find(panel).IsActive(); }

  // The loop waits for absolute day numbers starting at 1, so it suits a game whose day is still 0
  // and should be called once in a test. Two nights wait for day 1 and then day 2.
  void Night(int count) {
    for (int night = 1; night <= count; ++night) {
      foundation::SleepManager::Instance->Sleep();
      Play("until 8 key gameday == " + std::to_string(night));
    }
  }

  // Initialised before the constructor's body runs, which is why Open can already use it there.
  ZornHubPage& page = WebBrowserManager::Instance->object.Find("webPanels/zornhub").Require<ZornHubPage>();
};

TEST_F(ZornHub, DaysAddUpAndAreOnlySoldForWhatTheCardHolds) {
  // The two purchases cost 230 together, leaving 20. That is less than another seven days cost, so
  // the third purchase must change neither the count nor the balance.
  kCardMoney.Set(250);
  Play("tap @EnterSite\ntap @BuySevenDays\ntap @BuyThirtyDay");
  EXPECT_EQ(kZornHubTotalDay.Get(), 37);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 20);
  EXPECT_EQ(LastSound(), "computerClick");
  Play("wait 0.1\nexpect text \"37\"\nexpect text \"20.00\"");

  Play("wait 2\ntap @BuySevenDays\nexpect text \"Not enough balance on credit card\"");
  EXPECT_EQ(kZornHubTotalDay.Get(), 37);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 20);
}

TEST_F(ZornHub, TheNightUsesUpADayAndTheCountStopsAtNought) {
  Play("tap @EnterSite\ntap @NextButton\nexpect text \"You have no time left in your account\"");
  EXPECT_TRUE(Shows("membershippanel"));
  EXPECT_FALSE(Shows("contentPanel"));

  Play("tap @BuySevenDays");
  Night(1);
  EXPECT_EQ(kZornHubTotalDay.Get(), 6) << "one night through the bed's routine";
  // Calls the nightly step directly, without sleeping. Six calls bring the count from 6 to 0, and
  // the last two show that it does not go negative.
  for (int night = 0; night < 8; ++night) ZornHubPage::DownSlepp();
  EXPECT_EQ(kZornHubTotalDay.Get(), 0);

  Open();
  page.NextButton();
  EXPECT_FALSE(Shows("contentPanel"));
}

TEST_F(ZornHub, ThePhotosOpenWhileDaysRemainAndTheNoticeComesFirstEachTime) {
  // A single day is enough to enter, and it lets one night bring the count to zero while the
  // gallery is open.
  kZornHubTotalDay.Set(1);
  Play("tap @EnterSite\ntap @NextButton");
  EXPECT_TRUE(Shows("contentPanel"));
  EXPECT_FALSE(Shows("membershippanel"));
  ASSERT_EQ(page.allPhotos.size(), page.allAnimesSprites.size());
  ASSERT_EQ(page.allPhotos.size(), 8u);
  for (const Photos* cell : page.allPhotos) EXPECT_EQ(cell->myImage.GetPicture(), cell->girlSprite);

  // The mouse enlarges a photo while it rests there; a touch keeps it enlarged.
  engine::Animator& big = page.object.Find("bigGirl").Require<engine::Animator>();
  // The number after the colon counts from one, so the third image is allPhotos[2] and the fifth,
  // tapped below, is allPhotos[4].
  Play("hover @myImage:3");
  EXPECT_TRUE(big.GetBool("big"));
  EXPECT_EQ(page.object.Find<engine::Image>("bigGirlImage").GetPicture(), page.allPhotos[2]->girlSprite);
  // Resting on another element moves the pointer off the photo, which ends an enlargement made by
  // hovering but not one made by a tap.
  Play("hover @totalDayCount");
  EXPECT_FALSE(big.GetBool("big"));
  Play("tap @myImage:5\nhover @totalDayCount");
  EXPECT_TRUE(big.GetBool("big"));
  EXPECT_EQ(page.object.Find<engine::Image>("bigGirlImage").GetPicture(), page.allPhotos[4]->girlSprite);

  // Running out at night leaves the open gallery be; the page shown again starts at its notice.
  Night(1);
  EXPECT_EQ(kZornHubTotalDay.Get(), 0);
  EXPECT_TRUE(Shows("contentPanel"));
  Open();
  EXPECT_TRUE(Shows("warningPanel"));
  EXPECT_FALSE(Shows("membershippanel"));
  EXPECT_FALSE(Shows("contentPanel"));
  EXPECT_FALSE(big.GetBool("big"));
}

}  // namespace
}  // namespace computer
