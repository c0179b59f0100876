/*
 * Plays the streaming studio through its own controls, from typing the site's key to ending a live
 * stream, and compares what the screen shows with what the managers hold. The fixtures differ in
 * the equipment on the desk, and Unlock() or GoLive() brings the studio to the state a test starts
 * from. Scripts given to Play() tap and type, while needs, followers and upload speed are set
 * directly on the shared Instance objects. Simulated time passes inside Play() and the game.Run
 * calls, so a value set between two scripts takes effect in the next one.
 */
#include <sstream>

#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/internet/internet_manager.h"
#include "engine/app/application.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/needs/player_stats.h"
#include "streaming/audience/blender_show_ads.h"
#include "streaming/audience/stream_manager.h"
#include "streaming/skills/skill_tree.h"
#include "streaming/stats/average_viewer.h"
#include "streaming/stats/stream_stats.h"
#include "streaming/studio/ops.h"
#include "streaming/studio/webcam_header.h"
#include "tests/streaming/studio_test_base.h"

namespace streaming {
namespace {

// The fixture stores 4321 as the key. Typing 432 leaves the button disabled, a further 2 makes the
// wrong key 4322, and one Backspace followed by 1 turns it into the right one, so the same field
// has to stay editable after a refusal.
TEST_F(Studio, TheKeyOfTheSiteUnlocksItOnce) {
  Play("tap @inputField \n type \"432\"");
  EXPECT_FALSE(ops().object.Find<engine::Button>("approveBtn").IsInteractable()) << "a key has four digits";
  Play("type \"2\" \n tap @approveBtn \n until 1 text \"Key not found!\" \n expect no-text \"Go live\"");
  Play(
      "wait 2 \n tap @inputField \n key Backspace \n type \"1\" \n tap @approveBtn \n expect text "
      "\"PixelPanda\" \n expect text \"Go live\"");
}

// Each refusal is provoked alone: first 99 against the lowest bitrate of 100, then an energy of
// 19.9 with the bitrate already valid. An energy of exactly 20 is enough to go live.
TEST_F(Studio, GoingLiveAsksForABitrateEnergyAndAMicrophone) {
  Unlock();
  ClearBitrate();
  Play("type \"99\" \n tap @startStreamButton \n until 1 text \"The lowest bitrate you can give is 100\"");
  EXPECT_FALSE(ops().streamisStart);
  ClearBitrate();
  // ClearBitrate() has left the focus in the field, so this script types without tapping it again.
  Play("wait 3 \n type \"100\"");
  needs().energy = 19.9f;
  Play("tap @startStreamButton \n until 1 text \"Your energy level must be over 20 to start the stream.\"");
  EXPECT_FALSE(ops().streamisStart);
  Play("wait 4");
  needs().energy = 20;
  Play("tap @startStreamButton \n expect text \"LIVE\" \n expect text \"End the stream\"");
  EXPECT_TRUE(ops().streamisStart);
  Play("expect no-text \"Stream Closed\"");  // the first reading of the drops comes at once
  Play("tap @stopStreamButton \n expect text \"Go live\"");
  EXPECT_FALSE(ops().streamisStart);
}

// Has a webcam but no microphone, so that the microphone is the one piece of equipment the stream
// can be refused for.
class StudioWithoutMicrophone : public Studio {
 protected:
  StudioWithoutMicrophone() : Studio("webcam1") {}
};

TEST_F(StudioWithoutMicrophone, StaysOffAir) {
  Unlock();
  Play("tap @startStreamButton \n until 1 text \"You need a microphone for start stream.\"");
  EXPECT_FALSE(ops().streamisStart);
}

TEST_F(Studio, TheLineCapsTheBitrateAndAnEmptyFieldStreamsNothing) {
  Unlock();
  // An upload speed of 1.5 gives a cap of 1500, so the 9000 typed below is cut down to 1500 and
  // the field itself is rewritten to show it.
  computer::InternetManager::Instance->currenUploadSpeed = 1.5f;
  ClearBitrate();
  Play("type \"9000\" \n tap @startStreamButton \n wait 0.1");
  ASSERT_TRUE(ops().streamisStart);
  EXPECT_EQ(ops().object.Find<engine::Field>("bitrateInputField").GetText(), "1500");
  // diff is the bitrate in use minus the recommended one. It is compared with the capped 1500 and
  // not with the 9000 that was typed.
  EXPECT_FLOAT_EQ(ops().diff, 1500.0f - static_cast<float>(ops().recommendedBitrate));
  // The field is emptied while the stream is live, which shows that the bitrate is read again
  // during the stream and not just at its start.
  ClearBitrate();
  Play("wait 0.1");
  EXPECT_FLOAT_EQ(ops().diff, -static_cast<float>(ops().recommendedBitrate)) << "an empty field counts as 0";
  Play("until 4 no-text \"Stream Closed\"");
}

TEST_F(Studio, AnExhaustedPlayerEndsTheStream) {
  Unlock();
  Play("tap @startStreamButton");
  // Lowered after the start, because going live needs 20. From 4.5 the energy has to drain to 4
  // before the stream ends, and the bound of 3.9 below shows that it ends soon after that point.
  needs().energy = 4.5f;
  game.RunUntil(20, [&] { return !ops().streamisStart; });
  EXPECT_FALSE(ops().streamisStart);
  EXPECT_LE(needs().energy, 4);
  EXPECT_GT(needs().energy, 3.9f);
  Play("until 2 text \"I closed the stream. Because I was so tired\"");
}

TEST_F(Studio, ARestedPlayerStreamsForHoursAndEarnsExperience) {
  Unlock();
  // The needs are put at comfortable values so that none of them cuts the stream short. Toilet is
  // set low where hunger and hygiene are set high.
  needs().energy = 100;
  needs().hunger = needs().hygiene = 90;
  needs().toilet = 10;
  needs().heat = 24;
  // The points start from 0, so the one or more expected at the end were earned by this stream.
  Play("set streamerpoint int 0 \n tap @startStreamButton");
  // A stream minute takes about a second, as the 40 seconds that give \"0+40\" in the video tests
  // show. The expected 4 to 10 hours are thus 240 to 600 seconds, and the limit of 900 leaves room
  // for them.
  game.RunUntil(900, [&] { return !ops().streamisStart; });
  const float hours = StreamStats::Instance->streamHour;
  EXPECT_GE(hours, 4) << "a fed and rested player streams for several hours";
  EXPECT_LE(hours, 10);
  Play("expect key streamerpoint >= 1");
}

TEST_F(Studio, ANightEndsALiveStreamAndCountsTheDay) {
  Unlock();
  // At about a second for each stream minute, 61 seconds reach just past the first hour of the
  // stream.
  Play("tap @startStreamButton \n wait 61");
  ASSERT_TRUE(ops().streamisStart);
  EXPECT_EQ(AverageViewer::Instance->averageViewer, StreamManager::Instance->liveViewerCount);
  // The night is started from its manager, without a bed, while the stream is still live. The
  // seconds after it give the night time to pass before the day count is read.
  foundation::SleepManager::Instance->Sleep();
  game.RunSeconds(8);
  EXPECT_FALSE(ops().streamisStart);
  Play("expect key generaldaycount == 2 \n expect text \"1\"");
}

TEST_F(Studio, TheAudienceComesAndIsShownWhileLive) {
  Unlock();
  // Set before going live, so that the audience is drawn from a known number of followers.
  BlenderShowAds::Instance->totalFollowers = 60;
  Play("tap @startStreamButton \n wait 12");
  StreamManager& audience = *StreamManager::Instance;
  EXPECT_GE(audience.liveViewerCount, 5);
  EXPECT_LE(audience.liveViewerCount, 19 + 9);
  Play("expect text \"viewers\"");
  // The boost is paid out over time: totalFollowers climbs towards targetFollowers by one a frame.
  // After one second it stands near 60 + 60 = 120, and the 500 need about 8.3 seconds, which the 1
  // + 8 seconds waited here cover.
  audience.BosstFollower(500);
  Play("wait 1");
  EXPECT_NEAR(BlenderShowAds::Instance->totalFollowers, 60 + 60, 2) << "one a frame at 60 frames a second";
  Play("wait 8");
  EXPECT_EQ(BlenderShowAds::Instance->totalFollowers, audience.targetFollowers);
  Play("tap @stopStreamButton \n expect no-text \"viewers\"");
}

TEST_F(Studio, TheAudienceStandsStillWhileTheGameIsPaused) {
  Unlock();
  BlenderShowAds& channel = *BlenderShowAds::Instance;
  channel.totalFollowers = 3000;
  Play("tap @startStreamButton \n wait 12");
  StreamManager& audience = *StreamManager::Instance;
  // Keeps the follower count climbing when the pause comes. The 500 would take over 8 seconds, so
  // standing still for a minute can't be explained by a climb that had already ended, and there is
  // some of it left to go on with after the pause.
  audience.BosstFollower(500);
  Play("press pause \n wait 0.1");
  const std::string screen = Play("screen");
  // Reads the live values at every call, since it captures by reference, and returns them as
  // copies. The tuple kept in paused therefore doesn't change with the game.
  const auto figures = [&] {
    return std::tuple(channel.totalFollowers, channel.totalSubs, audience.liveViewerCount,
                      StreamStats::Instance->streamMinute, needs().energy);
  };
  const auto paused = figures();
  Play("wait 60");
  EXPECT_EQ(figures(), paused) << "followers, subscribers, viewers, the stream's minutes and energy";
  EXPECT_EQ(Play("screen"), screen);

  Play("tap @ClosePausePanel \n wait 1");
  EXPECT_GT(channel.totalFollowers, std::get<0>(paused)) << "and go on when it is resumed";
}

class StudioWithWebcam : public Studio {
 protected:
  StudioWithWebcam() : Studio("microphone1 webcam1") {}

  // Counts the shown cameras that draw into a target of their own. A camera without a target isn't
  // counted, so the player's view doesn't disturb the number.
  int WebcamViews() {
    int views = 0;
    for (const engine::Camera* camera : engine::Camera::AllShown()) views += camera->target != nullptr;
    return views;
  }
};

TEST_F(StudioWithWebcam, TheWebcamFilmsWhileItsToggleIsOnAndAddsToTheBitrate) {
  Unlock();
  // Read before the toggle is tapped, because the webcam's 900 are added to whatever the studio
  // recommends without it.
  const int recommended = ops().recommendedBitrate;
  Play("tap @webCamToggle \n wait 0.1");
  EXPECT_EQ(WebcamViews(), 1);
  EXPECT_EQ(ops().recommendedBitrate, recommended + 900);
  Play("tap @webCamToggle \n wait 0.1");
  EXPECT_EQ(WebcamViews(), 0);
}

TEST_F(StudioWithWebcam, TheSmallPictureShowsTheStreamerFromTheFirstFrameThatIsDrawn) {
  Unlock();
  Play("tap @webCamToggle \n wait 0.1");
  // The command prints the bar's place as two numbers. The assertion stops the test if they can't
  // be read, as the samples below would otherwise be taken from an arbitrary place.
  std::istringstream where(Play("where @webcamHeader"));
  glm::ivec2 bar;
  ASSERT_TRUE(where >> bar.x >> bar.y);
  // A frame is drawn explicitly here, so that the pixels read next belong to the state just
  // reached.
  engine::Application::Instance->Draw();
  const engine::Pixels shown = engine::Window::Instance->ReadPixels();
  float brightest = 0;
  // Samples ten points in a column, 30 to 120 pixels below the bar, and keeps the brightest. The
  // sum of red, green and blue runs from 0 to 3, so one dark spot in the picture doesn't fail the
  // test, but an entirely black picture does.
  for (int below = 30; below <= 120; below += 10) {
    const engine::Color seen = shown.ColorAt(bar + glm::ivec2(0, below));
    brightest = std::max(brightest, seen.r + seen.g + seen.b);
  }
  EXPECT_GT(brightest, 0.6f) << "the room behind the streamer, not a black picture";
}

TEST_F(StudioWithWebcam, TheWebcamPictureFillsTheScreenUntilItIsShrunkOrSwitchedOff) {
  Unlock();
  Play("tap @webCamToggle \n wait 0.1 \n tap @SetFullscreenCamera \n wait 0.1");
  const engine::Object& fullscreen =
      computer::MonitorCanvasObj::Instance->overlay.Find("fullscreenCameraObj");
  EXPECT_TRUE(fullscreen.IsActiveInTree());
  Play("tap @SetNormalCamera \n wait 0.1");
  EXPECT_FALSE(fullscreen.IsActiveInTree());
  Play("tap @SetFullscreenCamera \n wait 0.1");
  // Sets the toggle itself, so the step doesn't depend on a tap reaching it while the picture
  // fills the screen. Switching off this way must also not be taken for a missing webcam, hence
  // the check for the message.
  ops().object.Find<engine::Toggle>("webCamToggle").SetOn(false);
  Play("wait 0.1 \n expect no-text \"Camera not found\"");
  EXPECT_FALSE(fullscreen.IsActiveInTree()) << "no webcam, no picture";
  EXPECT_FALSE(ops().object.Find("SetFullscreenCamera").IsActive());
}

TEST_F(StudioWithWebcam, TheSmallPictureIsDraggedByItsBarAndStaysOnTheScreen) {
  GoLive();
  Play("tap @webCamToggle \n wait 0.1");
  engine::Object& overlay = computer::MonitorCanvasObj::Instance->overlay;
  const engine::Element& picture = overlay.Find<engine::Element>("webcamPicture");
  ASSERT_TRUE(picture.object.IsActiveInTree());
  const engine::Rect screen = overlay.Require<engine::Element>().Frame();
  // A copy of the frame, whereas picture is a reference whose Frame() gives the current place. The
  // drag of -120 80 is small enough to stay clear of the edges, so the picture has to move by just
  // that much.
  const engine::Rect before = picture.Frame();

  Play("drag @webcamHeader -120 80 \n wait 0.1");
  EXPECT_NEAR(picture.Frame().position.x, before.position.x - 120, 1);
  EXPECT_NEAR(picture.Frame().position.y, before.position.y + 80, 1);
  // The last child of the overlay is the one in front, so taking hold of the picture has to move
  // it to the end of the list.
  EXPECT_EQ(overlay.Children().back().get(), &picture.object) << "a held picture comes to the front";

  // Flung past every edge, the whole picture stays in sight.
  for (const char* fling : {"-5000 -5000", "5000 5000"}) {
    Play(std::string("drag @webcamHeader ") + fling + " \n wait 0.1");
    const engine::Rect frame = picture.Frame();
    EXPECT_GE(frame.position.x, screen.position.x - 0.5f) << fling;
    EXPECT_GE(frame.position.y, screen.position.y - 0.5f) << fling;
    EXPECT_LE(frame.End().x, screen.End().x + 0.5f) << fling;
    EXPECT_LE(frame.End().y, screen.End().y + 0.5f) << fling;
  }
  EXPECT_FALSE(picture.object.Find<WebcamHeader>("webcamHeader").isMoving) << "let go";

  Play("tap @SetFullscreenCamera \n wait 0.1");
  EXPECT_FALSE(picture.object.IsActive()) << "the full picture takes its place";
  Play("tap @SetNormalCamera \n wait 0.1");
  EXPECT_TRUE(picture.object.IsActive());
}

// The shared area runs from the larger of the two starts to the smaller of the two ends, and is
// negative along an axis on which the rectangles are apart. Sharing up to half a unit doesn't
// count: one ending at 100 and one starting at 99.8 merely touch.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Vec2 from = glm::max(a.position, b.position), to = glm::min(a.End(), b.End());
  return to.x - from.x > 0.5f && to.y - from.y > 0.5f;
}

TEST_F(StudioWithWebcam, TheStudioChatStatisticsWebcamAndACardAllShowWhole) {
  Unlock();
  // Taken before the stream starts, because going live may move the studio to make room. The last
  // two checks compare against this place.
  const engine::Rect studio = ops().object.Require<engine::Element>().Frame();
  Play("tap @startStreamButton");
  Play("tap @webCamToggle \n until 120 text \"Chat asks\" \n wait 1");
  engine::Object& overlay = computer::MonitorCanvasObj::Instance->overlay;
  const auto frame = [&](std::string_view id) { return overlay.Find<engine::Element>(id).Frame(); };
  const std::pair<std::string, engine::Rect> shown[] = {
      {"studio", ops().object.Require<engine::Element>().Frame()},
      {"chat", frame("chatBody")},
      {"statistics", frame("streamStatsPanel")},
      {"webcam", frame("webcamPicture")},
      {"card", frame("decisionPanelObj")},
  };
  const engine::Rect desktop = overlay.Require<engine::Element>().Frame();
  for (std::size_t i = 0; i < std::size(shown); ++i) {
    const auto& [name, rect] = shown[i];
    // Half a unit is taken off the end corner, so that a window flush with the desktop's far edges
    // still counts as inside.
    EXPECT_TRUE(desktop.Contains(rect.position) && desktop.Contains(rect.End() - 0.5f)) << name;
    // Running j up to i compares each pair once and no window with itself: five windows give ten
    // pairs.
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(Overlap(rect, shown[j].second)) << name << " and " << shown[j].first;
  }

  // Other windows keep clear of the chat, the statistics and a waiting card, and go back after the stream.
  Play("tap @Minimize \n tap @browserIcon \n wait 0.5");
  const engine::Element& browser =
      computer::MonitorCanvasObj::Instance->desktop.Find<engine::Element>("windows/browser");
  const engine::Rect window = browser.Frame();
  EXPECT_FALSE(Overlap(window, frame("chatBody")));
  EXPECT_FALSE(Overlap(window, frame("streamStatsPanel")));
  EXPECT_FALSE(Overlap(window, frame("decisionPanelObj")));
  Play("tap @leftHalf \n until 5 no-text \"Community\" \n wait 0.1");
  const engine::Rect answered = browser.Frame();
  // Room comes back in two steps, first from the answered card and then from the folded chat, and
  // each has to widen the browser by more than 100.
  EXPECT_GT(answered.size.x, window.size.x + 100) << "an answered card gives its room back";
  Play("tap @closeButtonObj \n wait 0.1");
  EXPECT_GT(browser.Frame().size.x, answered.size.x + 100) << "a folded chat leaves the room to the windows";
  // The chat is unfolded again and the minimized studio brought back from the taskbar, since its
  // stop button has to show before it can be tapped.
  Play(
      "tap @openButtonObj \n wait 0.1 \n tap @taskbarEntry:1 \n wait 1 \n tap @stopStreamButton \n wait 0.1");
  const engine::Vec2 back = ops().object.Require<engine::Element>().Frame().position;
  EXPECT_NEAR(back.x, studio.position.x, 0.5f) << "the studio goes back to where it stood";
  EXPECT_NEAR(back.y, studio.position.y, 0.5f);
}

// The plain fixture puts just a microphone on the desk, so here the toggle finds no webcam to
// switch on.
TEST_F(Studio, TheWebcamToggleTurnsItselfOffWithoutAWebcam) {
  Unlock();
  Play("tap @webCamToggle \n until 1 text \"Camera not found\"");
  EXPECT_FALSE(ops().object.Find<engine::Toggle>("webCamToggle").IsOn());
}

}  // namespace
}  // namespace streaming
