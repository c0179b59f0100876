/*
 * Checks tips and remote amounts as plain rules, then the alerts' window from signing in to paying
 * the money into the bank. A call to GenerateDonate adds a row to DonateLists and raises either
 * the stored total or the subscriber count. The fixture turns the day's surprise off after signing
 * in, so a test that wants it has to turn it on again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/stage.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "streaming/audience/blender_show_ads.h"
#include "streaming/audience/stream_manager.h"
#include "streaming/donations/donate_manager.h"
#include "tests/game_test_base.h"

namespace streaming {
namespace {

TEST(Donations, ABiggerAudienceTipsMore) {
  EXPECT_EQ(TipFor(0).above90, 4);
  EXPECT_EQ(TipFor(49).above70, 2);
  EXPECT_EQ(TipFor(50).above90, 7);
  EXPECT_EQ(TipFor(499).above50, 2);
  EXPECT_EQ(TipFor(2999).above50, 4);
  EXPECT_EQ(TipFor(3000).above90, 11);
}

TEST(Donations, ARemoteAmountThatIsNoSaneNumberCountsAsNothing) {
  EXPECT_FLOAT_EQ(RemoteAmount(12.5f), 12.5f);
  // Infinity counts as nothing, just as a negative amount or no number does. Only finite amounts
  // above the limit are cut down to it, even the largest float.
  for (float odd : {-5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()})
    EXPECT_FLOAT_EQ(RemoteAmount(odd), 0) << odd;
  for (float vast : {1000.5f, 1e30f, std::numeric_limits<float>::max()})
    EXPECT_FLOAT_EQ(RemoteAmount(vast), kLargestRemoteDonation) << vast;
}

/// The alerts' window, signed in.
class Alerts : public GameTestBase {
 protected:
  Alerts() {
    engine::Stage::Instance->LoadScene("Main");
    game.WaitForPlayer();
    // The stored keys take the place of registering and downloading. The first try is wrong by its
    // last digit, and the field keeps its text, so a Backspace and a 1 turn 4322 into 4321.
    Play(R"(
      set opsdownload string complete
      set streamlapdownload string complete
      set streamkey int 4321
      set blendernickname string PixelPanda
      desktop microphone1
      tap @streamlapIcon
      tap @inputField
      type "4322"
      tap @approveBtn
      until 1 text "Key not found!"
      expect no-text "Donations to collect"
      tap @inputField
      key Backspace
      type "1"
      tap @approveBtn
      expect text "Donations to collect"
    )");
    // A surprise would raise an amount at random and break the exact ranges the tests expect.
    alerts().dailySupriseDonate = false;
  }

  std::string Shown(std::size_t row, std::string_view text) {
    return alerts().DonateLists.at(row)->object.Find<engine::Text>(text).GetText();
  }

  DonateManager& alerts() { return *DonateManager::Instance; }
};

TEST_F(Alerts, ADonationAddsItsTipAndOneToTheTotalAndIsShownAsTyped) {
  StreamManager::Instance->liveViewerCount = 0;
  alerts().GenerateDonate(false, "<b>Rich</b>", "<color=red>hi</color>", 4);
  const float total = engine::Key<float>{"totaldonates"}.Get();
  // The donation of 4 gets 1 more and a tip of 0 to 4, the most an empty stream gives, so the
  // total lies between 5 and 9. It is the first donation, so its row shows the same sum as the
  // total.
  EXPECT_GE(total, 5);
  EXPECT_LE(total, 9);
  EXPECT_EQ(Shown(0, "priceTxt"), "$" + engine::Fixed(total, 1));
  EXPECT_EQ(Shown(0, "nameTxT"), "<b>Rich</b>");
  EXPECT_EQ(Shown(0, "donateTxt"), "<color=red>hi</color>");

  const int subs = BlenderShowAds::Instance->totalSubs;
  alerts().GenerateDonate(true, "Fan", "", 0);
  EXPECT_EQ(BlenderShowAds::Instance->totalSubs, subs + 1);
  EXPECT_FLOAT_EQ(engine::Key<float>{"totaldonates"}.Get(), total) << "a subscription pays nothing here";
  Play("expect text \"just subscribed to the channel!\" \n tap @readBtn:1");
  EXPECT_EQ(alerts().DonateLists.size(), 1u);
  Play("tap \"Clear all\" \n expect text \"No alerts yet. Go live and be nice to your chat.\"");
  EXPECT_TRUE(alerts().DonateLists.empty());
}

TEST_F(Alerts, TheListKeepsTheNewestTwentyNine) {
  // 35 rows less the 29 kept leaves out the six oldest, Fan0 to Fan5.
  for (int i = 0; i < 35; ++i) alerts().GenerateDonate(true, "Fan" + std::to_string(i), "", 0);
  ASSERT_EQ(alerts().DonateLists.size(), 29u);
  EXPECT_EQ(Shown(0, "nameTxT"), "Fan6");
}

TEST_F(Alerts, TheDaysSurpriseIsAtLeastFifteen) {
  alerts().dailySupriseDonate = true;
  // The surprise comes by chance, so the loop tries until the flag falls and gives up after 100.
  // It stops right at that donation, which is therefore the last row: 1 given and at least 15 on
  // top make 16.
  for (int i = 0; i < 100 && alerts().dailySupriseDonate; ++i) alerts().GenerateDonate(false, "Fan", "", 1);
  ASSERT_FALSE(alerts().dailySupriseDonate);
  EXPECT_GE(engine::ParseFloat(Shown(alerts().DonateLists.size() - 1, "priceTxt").substr(1)).value_or(0), 16);
  alerts().SleepClear();
  EXPECT_TRUE(alerts().dailySupriseDonate);
}

TEST_F(Alerts, TheLargestRemoteDonationStaysASaneNumberThroughSurprisesAndTheBank) {
  // Starting the bank at 0 makes its final balance the sum of these donations alone.
  Play("set streamsuprisedonateskill int 50 \n set bankmoney float 0");
  alerts().dailySupriseDonate = true;
  StreamManager::Instance->liveViewerCount = 5000;
  for (int i = 0; i < 20; ++i) {
    alerts().GenerateDonate(false, "Rich", "", RemoteAmount(std::numeric_limits<float>::max()));
    const auto shown = engine::ParseFloat(Shown(alerts().DonateLists.size() - 1, "priceTxt").substr(1));
    ASSERT_TRUE(shown.has_value()) << Shown(alerts().DonateLists.size() - 1, "priceTxt");
    // A surprise may raise the amount up to three times the limit. The 12 are the largest tip of
    // 11 and the 1 that is always added.
    EXPECT_LE(*shown, kLargestRemoteDonation * 3 + 12);
  }
  Play("wait 0.1 \n tap \"To my bank\" \n expect key bankmoney > 20000 \n expect key bankmoney < 61000");
}

// 9.5 is below the minimum, so the button stays off. With 12 it works, which takes 100 to 112 and
// sets the total back to 0. The waits let the button notice the new total.
TEST_F(Alerts, TheTotalGoesToTheBankFromTen) {
  Play("set totaldonates float 9.5 \n set bankmoney float 100 \n wait 0.1");
  EXPECT_FALSE(alerts().object.Find<engine::Button>("totalDonatesBtn").IsInteractable());
  Play(
      "set totaldonates float 12 \n wait 0.1 \n tap \"To my bank\" \n expect key bankmoney == 112 \n expect "
      "key totaldonates == 0");
}

TEST_F(Alerts, AnAlertWhileTheWindowIsClosedIsAnnounced) {
  Play("tap @ClosePanel");
  alerts().GenerateDonate(false, "Fan", "hello", 3);
  Play(
      "wait 0.3 \n expect text \"New alert on StreamLap\" \n tap @CloseGameObj \n expect no-text \"New alert "
      "on StreamLap\"");
}

TEST_F(Alerts, ABigLiveAudienceDonatesAndSubscribes) {
  Play(
      "tap @Minimize \n tap @opsIcon \n tap @inputField \n type \"4321\" \n tap @approveBtn \n tap "
      "@startStreamButton");
  const int subs = BlenderShowAds::Instance->totalSubs;
  for (int second = 0; second < 60; ++second) {
    // The running stream moves this count by itself, so it is set again every second to keep the
    // audience large.
    StreamManager::Instance->liveViewerCount = 4000;
    Play("wait 1");
  }
  EXPECT_GT(BlenderShowAds::Instance->totalSubs, subs);
  EXPECT_GT(engine::Key<float>{"totaldonates"}.Get(), 0);
}

}  // namespace
}  // namespace streaming
