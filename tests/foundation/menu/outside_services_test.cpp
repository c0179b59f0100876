/*
 * Tests the feedback page against a small HTTP server on this machine, and the menu's
 * advertisements with and without a configured unit. Addresses and units are written into the
 * shared Config before the action that uses them. The feedback test hands the received message
 * from the server's thread to the test through a promise.
 */
#include <httplib.h>

#include <future>
#include <thread>

#include "engine/app/config.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "foundation/ads/advertisements.h"
#include "foundation/menu/feedback.h"
#include "tests/game_test_base.h"

namespace foundation {
namespace {

using engine::Config;

using FeedbackPage = MainSceneTest;

TEST_F(FeedbackPage, PostsOneMessageADayWithItsStars) {
  // A promise takes one value only, so a second post would make set_value throw.
  std::promise<std::string> posted;
  httplib::Server server;
  server.Post("/", [&](const httplib::Request& request, httplib::Response&) {
    posted.set_value(request.get_param_value("entry"));
  });
  // The system picks a free port, and binding happens before the thread starts, so the address is
  // complete before anything is sent.
  Config::Instance->feedbackAddress =
      fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
  Config::Instance->feedbackField = "entry";
  // When the test ends, even by a failed assertion, the jthread asks for a stop, the callback ends
  // the blocking listen call, and the thread is joined. It is declared after the server and the
  // promise, so it is gone before they are destroyed.
  const std::jthread listening([&](const std::stop_token& stop) {
    const std::stop_callback onStop(stop, [&] { server.stop(); });
    server.listen_after_bind();
  });

  Play("key Escape \n wait 0.3 \n tap @feedbackTab");
  EXPECT_THAT(Play("screen"), testing::HasSubstr(R"("Send" [disabled])"));
  Play(R"(
    tap @ImportanceButton5
    tap @txtData
    type "Fun & games"
    key Insert
    expect key cardmoney < 5000
    tap "Send"
    expect text "Thank you!"
    tap "Send"
    until 1 text "You must spend 1 day in the game for a new feedback."
    until 5 no-text "Thank you!"
  )");
  std::future<std::string> message = posted.get_future();
  ASSERT_EQ(message.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_EQ(message.get(), "IL:5: Fun & games");

  // With no address set, sending must still thank the player.
  Config::Instance->feedbackAddress.clear();
  Feedback::Instance->ResetFeedback();
  Play("tap \"Send\" \n expect text \"Thank you!\"");
}

using Ads = GameTestBase;

TEST_F(Ads, WithoutAUnitNoneIsEverReady) {
  std::vector<std::string> lines;
  const engine::LogCapture capture(
      [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  Play("wait 30");
  EXPECT_THAT(lines, testing::Contains("Interstitial ad not ready").Times(1));
}

TEST_F(Ads, TheMenuShowsOneAfterTenSecondsWhichHoldsTheGameUntilItIsClosed) {
  Config::Instance->adUnits.interstitial = "unit";
  engine::Stage::Instance->Lasting().Add<Advertisements>();
  // Nothing may show at 9.5 seconds, and the advertisement must be there by 10.5. While it shows,
  // the frame's delta is 0.
  Play("wait 9.5 \n expect no-text \"Advertisement\" \n until 1 text \"Advertisement\" \n wait 0.1");
  EXPECT_EQ(engine::Time::Instance->Delta(), 0);
  Play("tap @closeAd \n wait 20 \n expect no-text \"Advertisement\"");
  Advertisements::Instance->ShowInterstialAd();
  Play("until 1 text \"Advertisement\"");
}

}  // namespace
}  // namespace foundation
