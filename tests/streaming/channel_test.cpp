/*
 * Plays the streaming site as a player would, through small scripts of taps and typed text, then
 * reads the singletons and stored keys behind the page. A test registers a channel first and logs
 * in second, because registering alone does not open the dashboard. Nights are played by calling
 * Payment directly, one call for each night, so payday and the partner review need no sleeping.
 * Figures that follow from others, such as the expected earnings, need a short wait between
 * setting their inputs and reading them.
 */
#include <gtest/gtest.h>

#include "computer/browser/mail_manager.h"
#include "engine/store/key.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/language.h"
#include "foundation/money.h"
#include "home/bills/bill_manager.h"
#include "streaming/audience/blender_show_ads.h"
#include "streaming/audience/stream_manager.h"
#include "streaming/channel/blender_page.h"
#include "streaming/stats/average_viewer.h"
#include "tests/game_test_base.h"

namespace streaming {
namespace {

TEST(ChannelLevels, SubscribersClimbTheLevelsAndPartnersGiveLess) {
  EXPECT_EQ(LevelFor(0, 4), 0);
  EXPECT_EQ(LevelFor(0, 5), 1);
  EXPECT_EQ(TermsFor(1, false), (LevelTerms{10, 65}));
  EXPECT_EQ(LevelFor(0, 10000), 16);
  EXPECT_EQ(TermsFor(16, false), (LevelTerms{10000, 20}));
  EXPECT_EQ(TermsFor(40, false), (LevelTerms{10000, 20})) << "all levels from 16 on are alike";
  EXPECT_EQ(LevelFor(15, 5000), 16);
  // A partner's share is 15 points lower than the usual one: at level 0 it is 55 instead of 70.
  EXPECT_EQ(TermsFor(0, true).blenderShare, 55);
}

/// The streaming site, open in the browser.
class Site : public MainSceneTest {
 protected:
  // The steps in before run ahead of everything else, so a derived fixture can store keys before
  // the desktop is up.
  explicit Site(const std::string& before = "") {
    Play(before + "\n desktop microphone1 \n tap @browserIcon \n tap @blenderBookmark");
    Play("until 10 text \"Go live. Find your people.\"");
  }

  // Ends with the channel created but nobody logged in, so LogIn has to follow before a test can
  // reach the dashboard. The finger is held for 2 because a short touch, such as the 0.3 tried
  // below, leaves the registration incomplete.
  void Register(const std::string& nickname) {
    Play("tap \"Create a channel\" \n tap @registerNickname \n type \"" + nickname + "\"");
    Play("tap @blenderFinger 2 \n tap \"Create my channel\"");
  }
  void LogIn() { Play("tap @LoginButton \n tap @loginFinger 2 \n tap @loginButton"); }
  // At least one mail must have arrived, since back() on an empty list is undefined behaviour.
  std::string LastMail() { return computer::MailManager::Instance->Mails().back()->content; }

  static BlenderShowAds& channel() { return *BlenderShowAds::Instance; }
};

TEST_F(Site, ARegisteredChannelLogsInWithTheFingerAndReadsItsKey) {
  Play("tap \"Create a channel\" \n tap @registerNickname \n type \"<b>Panda</b>\"");
  Play("tap @blenderFinger 0.3");
  EXPECT_FALSE(BlenderPage::Instance->object.Find<engine::Button>("registrationCompleteBtn").IsInteractable())
      << "a finger lifted before the scan ends reads nothing";
  // The nickname typed before the failed scan is still in the form, so only the finger is
  // repeated. Its tags must reach the key unchanged, because a name is text and not markup.
  Play("tap @blenderFinger 2 \n tap \"Create my channel\" \n expect key blendernickname == \"<b>Panda</b>\"");
  Play(
      "expect text \"Your channel is ready! Log in to see your dashboard.\" \n expect no-text \"Dashboard\"");
  LogIn();
  Play("expect text \"<b>Panda</b>\" \n tap @ConsoleBtn \n expect text \"Stream key\"");
  const int key = engine::Key<int>{"streamkey"}.Get();
  EXPECT_GE(key, 1000);
  EXPECT_LE(key, 9998);
  Play("expect text \"" + std::to_string(key) + "\" \n expect text \"Payment will be made in 3 days\"");
}

TEST_F(Site, TheDashboardShowsTheWholeKeyBeforeAnythingScrolls) {
  Register("PixelPanda");
  LogIn();
  Play("tap @ConsoleBtn");
  engine::Object& page = BlenderPage::Instance->object;
  // Compares two opposite corners in canvas units, so the elements need not share a parent. Half a
  // unit is allowed for rounding.
  const auto isWithin = [](const engine::Element& inner, const engine::Element& outer) {
    const engine::Vec2 start = inner.ToCanvas({}), end = inner.ToCanvas(inner.Frame().size);
    constexpr float kRounding = 0.5f;
    return glm::all(glm::greaterThanEqual(start, outer.ToCanvas({}) - kRounding)) &&
           glm::all(glm::lessThanEqual(end, outer.ToCanvas(outer.Frame().size) + kRounding));
  };
  for (const char* language : {"english", "russian", "japanese"}) {
    foundation::kLanguage.Set(language);
    // Setting kLanguage only stores the choice; this call puts it to use, and the wait after it
    // lets the page lay out the new texts, whose lengths differ, before they are measured.
    foundation::ApplyStoredLanguage();
    Play("wait 0.1");
    EXPECT_TRUE(
        isWithin(page.Find<engine::Element>("streamKeyTxt"), page.Find<engine::Element>("dashboardPanel")))
        << language;
    EXPECT_FALSE(page.Find<engine::Text>("streamKeyTxt").IsCut()) << language;
  }
}

TEST_F(Site, PaydayPaysEveryThirdNightFromTenOn) {
  const float bank = foundation::kBankMoney.Get();
  // paymentDate counts the nights left. At 1 this night is payday, but 9.9 is under the minimum of
  // 10, so nothing is paid and the count starts again at 3.
  channel().paymentDate = 1;
  channel().adsRevenues = 33;  // 9.9 after the site's 70 percent
  Play("wait 0.1");
  EXPECT_NEAR(channel().expectedEarnings, 9.9f, 0.01f);
  channel().Payment();
  EXPECT_FLOAT_EQ(foundation::kBankMoney.Get(), bank);
  EXPECT_EQ(channel().paymentDate, 3);
  // Of 100 the channel keeps 30. The count stands at 3, so the next two calls only bring it down
  // to 1 and the third one pays.
  channel().adsRevenues = 100;
  Play("wait 0.1");
  channel().Payment();
  channel().Payment();
  EXPECT_FLOAT_EQ(foundation::kBankMoney.Get(), bank) << "payday is on the third night";
  const float tax = home::Tax::Instance->saltTaxValue;
  channel().Payment();
  EXPECT_FLOAT_EQ(foundation::kBankMoney.Get(), bank + 30);
  EXPECT_FLOAT_EQ(home::Tax::Instance->saltTaxValue, tax + 30);
  EXPECT_NE(LastMail().find("Amount paid: 30$"), std::string::npos) << LastMail();
}

// A spoilt save may hold any counts.
TEST_F(Site, SavedCountsOutOfRangeAreKeptWithinTheirs) {
  // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
  // minus applies. Too low a value becomes 0, too high a value becomes the field's own maximum,
  // and 2 is in range for all three keys and stays.
  const struct {
    int stored, paymentDate, followers;
  } cases[] = {{-2147483647 - 1, 0, 0}, {2147483647, 3, 1'000'000'000}, {2, 2, 2}};
  for (const auto& [stored, paymentDate, followers] : cases) {
    for (const char* key : {"paymentdate", "totalfollowers", "totalsubs"}) engine::Key<int>{key}.Set(stored);
    channel().LoadGame();
    EXPECT_EQ(channel().paymentDate, paymentDate);
    EXPECT_EQ(channel().totalFollowers, followers);
    EXPECT_EQ(channel().totalSubs, followers);
    // No expectation follows: the call only has to get through from each of the corrected states,
    // a paymentDate of 0 among them.
    channel().Payment();
  }
}

TEST_F(Site, APartnerApplicationIsReviewedAtNight) {
  Register("Panda");
  LogIn();
  Play(
      "tap @becomeaPartnerBtn \n tap \"Apply\" \n expect text \"Your application is in review. Sleep on "
      "it.\"");
  // The decision falls in Payment and not on the tap. The new channel is still too small, so this
  // night brings a refusal by mail, after which it can apply again.
  channel().Payment();
  EXPECT_NE(LastMail().find("did not meet"), std::string::npos);
  EXPECT_FALSE(channel().isPartner);

  channel().totalFollowers = 5000;
  channel().totalSubs = 100;
  // The average is held in two objects. Both get 400, so the review finds it whichever one it
  // reads.
  AverageViewer::Instance->averageViewer = channel().averageViewer = 400;
  Play("tap \"Apply\"");
  channel().Payment();
  EXPECT_TRUE(channel().isPartner);
  Play("expect key blenderpartner == \"approved\" \n wait 0.1 \n expect text \"You are a Blender partner.\"");
  // The share depends on the level the channel has reached by now, so it is looked up, not written
  // as a number. At level 1, for example, 65 would become 50.
  EXPECT_EQ(channel().blenderShare, TermsFor(channel().blenderLevel, false).blenderShare - 15);
}

TEST_F(Site, TheBrowsePageListsFiftyChannelsMostWatchedFirst) {
  const Streams& streams = *Streams::Instance;
  ASSERT_EQ(streams.streamList.size(), 50u);
  int total = 0;
  for (std::size_t i = 0; i < streams.streamList.size(); ++i) {
    total += streams.streamList[i].viewers;
    if (i > 0) {
      EXPECT_GE(streams.streamList[i - 1].viewers, streams.streamList[i].viewers);
    }
  }
  EXPECT_EQ(streams.totalViewers, total);
  Play("tap @StreamsButton \n expect text \"" + std::to_string(total) +
       " people are watching streams right now.\" \n expect text \"" +
       streams.streamList[0].person->_streamerName + "\"");

  // Each hour the same rows show the new list, rather than 50 made anew in one frame.
  const auto rows = [list = Streams::Instance->object.TryFind("streamObj")->Parent()] {
    std::vector<const engine::Object*> children;
    // Only addresses are collected, to tell whether the same row objects are still there later.
    for (const auto& child : list->Children()) children.push_back(child.get());
    return children;
  };
  const auto before = rows();
  // Filling the list and sorting it are separate steps and must run in this order. streams refers
  // to the same singleton, so streamList[0] below is already the new leader.
  Streams::Instance->SetStreamerList();
  Streams::Instance->ListedHighViewerToLow();
  Play("wait 0.1 \n expect text \"" + streams.streamList[0].person->_streamerName + "\"");
  EXPECT_EQ(rows(), before);
}

TEST_F(Site, AdvertsRunOnlyWhileLiveAndPayAfterTheirBreak) {
  Register("Panda");
  LogIn();
  Play(
      "tap @ConsoleBtn \n tap \"Run the adverts\" \n until 1 text \"Advertising is not available when the "
      "stream is closed\"");
  EXPECT_FALSE(channel().adsShowing);
}

class SiteAndStudio : public Site {
 protected:
  SiteAndStudio() : Site("set opsdownload string complete") {}
};

TEST_F(SiteAndStudio, TheKeyOfTheNewChannelUnlocksTheStudioAndAdvertsPayWhileLive) {
  Register("Panda");
  LogIn();
  Play("tap @ConsoleBtn");
  const std::string key = std::to_string(engine::Key<int>{"streamkey"}.Get());
  Play("tap @Minimize \n tap @opsIcon \n tap @inputField \n type \"" + key + "\" \n tap @approveBtn");
  Play("expect text \"Panda\" \n tap @startStreamButton \n wait 30");
  // The count is set by hand so that the estimate does not depend on how many viewers happened to
  // come.
  StreamManager::Instance->liveViewerCount = 200;
  Play("wait 0.05");
  EXPECT_GT(channel().expectedAdsRev, 0) << "what the break may bring is shown before it runs";
  channel().ShowAds();
  Play("wait 0.1");
  EXPECT_TRUE(channel().adsShowing);
  EXPECT_TRUE(channel().chatAdsReaction);
  EXPECT_FALSE(BlenderPage::Instance->object.Find<engine::Button>("showAdsButton").IsInteractable());
  Play("wait 30");
  EXPECT_FALSE(channel().chatAdsReaction) << "the chat talks of them for a while";
  // The waits since ShowAds now add up to 81.1 seconds. The chat's reaction had to be over by
  // 30.1, the break itself only by now, and the revenue is read after it.
  Play("wait 51");
  EXPECT_FALSE(channel().adsShowing);
  EXPECT_GT(channel().adsRevenues, 0);
}

}  // namespace
}  // namespace streaming
