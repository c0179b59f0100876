/*
 * Follows recorded streams from the studio to the video site, where they are uploaded, published,
 * earn money each night and are paid out. The fixture records two streams of 40 seconds, and
 * recordings() and site() give the unpublished and the published side of the same videos.
 * NextDay() is called directly where a test needs a night's earnings without the rest of the
 * night.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/store/key.h"
#include "engine/ui/controls/button.h"
#include "foundation/money.h"
#include "streaming/audience/blender_show_ads.h"
#include "streaming/videos/zoutube.h"
#include "tests/streaming/studio_test_base.h"

namespace streaming {
namespace {

// The base is a whole number: with 50 followers the full 3 shrinks to a tenth, 0.3, and becomes 0
// until the fifth night. It doesn't grow in proportion to the followers either, as 6000 give 30
// and 100000 give 100. The factor is a range that falls with the video's age.
TEST(VideoEarnings, FollowersAndAgeSetWhatAVideoEarns) {
  EXPECT_EQ(EarningBase(50, "0+40", 1), 0) << "a short stream earns a tenth in its first four nights";
  EXPECT_EQ(EarningBase(50, "0+40", 4), 0);
  EXPECT_EQ(EarningBase(50, "0+40", 5), 3);
  EXPECT_EQ(EarningBase(6000, "2+05", 1), 30);
  EXPECT_EQ(EarningBase(6000, "0+05", 2), 3);
  EXPECT_EQ(EarningBase(100000, "1+00", 1), 100);
  EXPECT_FLOAT_EQ(EarningFactor(1).to, 1.3f);
  EXPECT_FLOAT_EQ(EarningFactor(4).from, 0.1f);
  EXPECT_FLOAT_EQ(EarningFactor(30).to, 0.02f);
}

/// Two recorded streams, and the video site open.
class Videos : public Studio {
 protected:
  Videos() {
    Unlock();
    // Saving has to be on before the streams start, as the tests expect a recording of each.
    Play("tap @saveVideoToggle");
    for (int i = 0; i < 2; ++i) Play("tap @startStreamButton \n wait 40 \n tap @stopStreamButton");
    Play(
        "tap @Minimize \n wait 1 \n tap @browserIcon \n tap @zoutubeBookmark \n until 10 text \"Your "
        "recordings\"");
  }

  VideoSavedManager& recordings() { return *VideoSavedManager::Instance; }
  ZoutubePage& site() { return *ZoutubePage::Instance; }
  void Publish() {
    Play("tap @uploadBtn \n until 120 text \"%100\" \n wait 0.5 \n tap @publishBtn \n wait 1.5");
  }
};

TEST_F(Videos, ARecordingIsUploadedPublishedAndEarnsEachNight) {
  ASSERT_EQ(recordings().AllVideos.size(), 2u);
  EXPECT_EQ(recordings().AllVideos[0]->record.streamName, "Chill stream, come say hi!");
  EXPECT_EQ(recordings().AllVideos[0]->record.streamHour, "0+40");
  Play("tap @uploadBtn \n wait 1");
  EXPECT_EQ(recordings().AllVideos.size(), 1u);
  // Calls the button's method directly while the first upload is running, so the refusal has to
  // come from the method and not from a disabled button.
  recordings().AllVideos[0]->UploadButton();
  EXPECT_EQ(recordings().AllVideos.size(), 1u) << "one upload at a time, so that none is lost";
  Play("until 120 text \"%100\" \n wait 0.5");
  EXPECT_FALSE(recordings().AllVideos[0]->object.Find<engine::Button>("uploadBtn").IsInteractable());
  Play(
      "tap @publishBtn \n expect text \"Published! It earns from tonight on.\" \n wait 1.5 \n expect text "
      "\"1/5\"");

  BlenderShowAds::Instance->totalFollowers = 6000;
  site().NextDay();
  // With 6000 followers the full base is 30 and a tenth of it is 3. The first night's factor
  // reaches 1.3, so the video earns at most 3.9.
  const float earned = site().publishedVideos[0]->record.price;
  EXPECT_GE(earned, 0.3f * 3 * 0.7f) << "a stream of 40 minutes earns a tenth";
  EXPECT_LE(earned, 3 * 1.3f);
}

TEST_F(Videos, CollectingPaysWhatANightAddedAfterThePanelOpened) {
  Publish();
  BlenderShowAds::Instance->totalFollowers = 20000;
  // A stream of three hours isn't a short one, so the video earns its full base from the first
  // night.
  site().publishedVideos[0]->record.streamHour = "3+00";
  site().NextDay();
  const float card = foundation::kCardMoney.Get();
  Play("tap @takeMoneyBtn");
  // This night falls while the panel is open. The payment has to use the price at the moment of
  // the tap, not the one shown when the panel opened.
  site().NextDay();
  const float all = site().publishedVideos[0]->record.price;
  Play("tap \"Collect to my card\"");
  EXPECT_FLOAT_EQ(foundation::kCardMoney.Get(), card + all);
  EXPECT_FLOAT_EQ(site().publishedVideos[0]->record.price, 0);
  Play("tap \"Collect to my card\"");
  EXPECT_FLOAT_EQ(foundation::kCardMoney.Get(), card + all) << "twice pays once";
}

TEST_F(Videos, TheLimitRefusesAnUploadAndTheNightKeepsEverything) {
  // Five published videos fill the limit. In each, 2.5 is the price and 3 the day, which are
  // checked again after loading.
  for (int i = 0; i < 5; ++i) site().GeneratePublishedVideos({"Old", "1+00", 0, 2.5f, 3});
  Play("tap @uploadBtn \n until 1 text \"You can't upload more videos\"");
  EXPECT_EQ(recordings().AllVideos.size(), 2u);
  site().publishedVideos.back()->DeleteVideo();
  Play("wait 2 \n tap @uploadBtn \n wait 0.5");
  EXPECT_EQ(recordings().AllVideos.size(), 1u);

  recordings().SavedVideo();
  // Keys are numbered from 0: the first is the recording still waiting, the second the last of the
  // four published videos that remain.
  Play("expect key 0zoutubestreamhour == \"0+40\" \n expect key 3publishedzoutubeday == 3");
  // Iterates over a copy of the list, because DeleteVideo() takes the video out of publishedVideos
  // and would upset a loop over the list itself.
  for (PublishedVideo* video : std::vector(site().publishedVideos)) video->DeleteVideo();
  recordings().LoadVideo();
  ASSERT_EQ(site().publishedVideos.size(), 4u);
  EXPECT_FLOAT_EQ(site().publishedVideos[0]->record.price, 2.5f);
  EXPECT_EQ(site().publishedVideos[0]->record.day, 3);
}

TEST_F(Videos, AVideoAsOldAsACountCanBeStaysThatOld) {
  constexpr int kOldest = std::numeric_limits<int>::max();
  site().GeneratePublishedVideos({"Old", "1+00", 0, 2.5f, kOldest});
  // Counting one more day past the largest int would overflow, which is undefined for signed
  // numbers, so the age has to stay where it is while the night still passes.
  site().NextDay();
  EXPECT_EQ(site().publishedVideos[0]->record.day, kOldest);
  EXPECT_GE(site().publishedVideos[0]->record.price, 2.5f);
}

}  // namespace
}  // namespace streaming
