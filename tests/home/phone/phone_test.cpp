/*
 * Works the phone as a player would, by its key and the buttons of its apps, and compares the
 * screen with the state of the manager and the alarm. Taking the phone out freezes the player, and
 * putting it away must restore whatever state came before, so several tests look at both. The
 * clock and the alarm are set directly where waiting for them would take too long.
 */
#include "home/phone/phone.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "foundation/day/time_manager.h"
#include "home/climate/climate.h"
#include "home/phone/phone_apps.h"
#include "player/player_controller.h"
#include "tests/game_test_base.h"

namespace home {
namespace {

using player::PlayerController;
using testing::HasSubstr;

class Phones : public MainSceneTest {
 protected:
  // Bound while the test object is being built, so the base must have loaded the scene by then. A
  // test that restarted the scene could not go on using them.
  PhoneManager& phone = *PhoneManager::Instance;
  AlarmApp& alarm = phone.alarmApp;
};

TEST_F(Phones, AMessageShowsItsFirstThirtyLettersAndCountsUntilItIsRead) {
  phone.GeneratePhoneMessage("Bill Corp.", "You have a new bill that you have to pay.");
  phone.GeneratePhoneMessage("Ry Bank", "Hello");
  EXPECT_EQ(Phone::Instance->UnreadCount(), 2);
  EXPECT_THAT(Play("press phone\nwait 2.5\nscreen"), HasSubstr(R"(@messageCounterTxt "2")"));
  const std::string screen = Play("tap @OpenMessages\nscreen");
  // "You have a new bill that you h" is exactly 30 letters. The dots are added to shorter texts
  // too, hence "Hello...".
  EXPECT_THAT(screen, HasSubstr(R"("You have a new bill that you h...")"));
  EXPECT_THAT(screen, HasSubstr(R"("Hello...")"));

  Play(R"(tap "Hello..."
    expect text "Ry Bank"
    expect text "Hello")");
  // Opening the list reads nothing; opening one message takes 2 to 1.
  EXPECT_EQ(Phone::Instance->UnreadCount(), 1);
  EXPECT_EQ(LastSound(), "phoneClick");
}

TEST_F(Phones, ThePhoneGivesTheInputBackOnlyToWhoeverHadItBefore) {
  Play("press phone\nwait 0.5");
  EXPECT_TRUE(phone.IsShown());
  EXPECT_TRUE(PlayerController::Instance->freezed);
  Play("press phone\nwait 0.1\npress phone\nwait 0.5");
  EXPECT_FALSE(phone.IsShown()) << "a press while it slides away does not bring it back";
  EXPECT_FALSE(PlayerController::Instance->freezed);

  PlayerController::Instance->Freeze();  // as at the computer
  Play("press phone\nwait 0.5\nkey Escape\nwait 0.5");
  EXPECT_FALSE(phone.IsShown());
  EXPECT_TRUE(PlayerController::Instance->freezed);
}

TEST_F(Phones, ItsButtonShowsAnAdvertisementEveryTwoMinutesAndSharesTheCountWithTheBag) {
  std::vector<std::string> lines;
  const engine::LogCapture capture(
      [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  // No advertisement is ready here, so each request shows up as this line in the log.
  const auto asked = [&] { return std::ranges::count(lines, "Interstitial ad not ready"); };
  // The count starts when the game scene loads, before the player wakes.
  Play("wait " + std::to_string(119 - engine::Time::Instance->Now()));
  // Out at 119 seconds and away by 120, too early to ask. The next press comes at about 121. The
  // bag, opened some 30 seconds later, must not ask again.
  Play("press phone\nwait 0.5\npress phone\nwait 0.5");
  EXPECT_EQ(asked(), 0);
  Play("wait 1\npress phone\nwait 0.5");
  EXPECT_EQ(asked(), 1);
  EXPECT_TRUE(phone.IsShown()) << "the same press takes it out";
  Play("press phone\nwait 30\npress inventory\nwait 0.5");
  EXPECT_EQ(asked(), 1);
}

TEST_F(Phones, ItComesOutOverTheClimatePanelWhichEscapeClosesFirst) {
  const engine::Object& climate = ClimateManager::Instance->climateObj;
  Play("spawn item:air1\nlook-at item:air1\npress F\nwait 0.2\npress phone\nwait 0.5");
  ASSERT_TRUE(climate.IsActive() && phone.IsShown());
  Play("key Escape\nwait 0.5");
  EXPECT_FALSE(climate.IsActive());
  EXPECT_TRUE(phone.IsShown());
  Play("key Escape\nwait 0.5");
  EXPECT_FALSE(phone.IsShown());
  EXPECT_FALSE(PlayerController::Instance->freezed);
}

TEST_F(Phones, TheAlarmRingsOnceInItsMinuteAndMidnightIsTheLastHour) {
  phone.CloseAlarm();
  alarm.ShowTime(0, 0);
  Play("wait 0.1");
  EXPECT_EQ(alarm.alarmHour, 0);
  alarm.ShowTime(14, 30);
  alarm.alarmisOn = true;
  foundation::TimeManager::Instance->time = 14.25f;
  Play("wait 0.1");
  EXPECT_FALSE(phone.alarmPanel.IsActive());
  // The clock keeps minutes as hundredths: 14.3 is 14:30 and 14.25 is 14:25. Ringing switches the
  // alarm off, which keeps it to one ring.
  foundation::TimeManager::Instance->time = 14.3f;
  Play("wait 0.1");
  EXPECT_TRUE(phone.alarmPanel.IsActive());
  EXPECT_FALSE(alarm.alarmisOn);
  EXPECT_THAT(Play("screen"), HasSubstr(R"(@alarmTxt "14:30")"));
  Play("tap \"Stop\"");
  EXPECT_FALSE(phone.alarmPanel.IsActive());
}

TEST_F(Phones, TheFlashlightShinesOnlyWhileThePhoneIsOut) {
  Play("press phone\nwait 2.5\ntap @OpenFlashlight\ntap @Pressed\nwait 0.1");
  const auto& light = PlayerController::Instance->playerCamera.object.Find<engine::Light>("Flashlight");
  EXPECT_TRUE(light.IsEnabled());
  EXPECT_THAT(Play("screen"), HasSubstr(R"("CLOSE")"));
  Play("press phone\nwait 1");
  EXPECT_FALSE(light.IsEnabled());
  // Putting the phone away really switches the light off, so it stays dark when the phone returns.
  Play("press phone\nwait 2.5\ntap @OpenFlashlight");
  EXPECT_FALSE(light.IsEnabled());
  EXPECT_THAT(Play("screen"), HasSubstr(R"("OPEN")"));
}

}  // namespace
}  // namespace home
