#include "home/phone/phone.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/stage.h"
#include "foundation/day/time_manager.h"
#include "home/phone/phone_apps.h"
#include "player/player_controller.h"
#include "tests/game_test_base.h"

namespace home {
namespace {

using player::PlayerController;
using testing::HasSubstr;

class Phones : public MainSceneTest {
 protected:
  PhoneManager& phone = *PhoneManager::Instance;
  AlarmApp& alarm = phone.alarmApp;
};

TEST_F(Phones, AMessageShowsItsFirstThirtyLettersAndCountsUntilItIsRead) {
  phone.GeneratePhoneMessage("Bill Corp.", "You have a new bill that you have to pay.");
  phone.GeneratePhoneMessage("Ry Bank", "Hello");
  EXPECT_EQ(Phone::Instance->UnreadCount(), 2);
  EXPECT_THAT(Play("press phone\nwait 2.5\nscreen"), HasSubstr(R"(@messageCounterTxt "2")"));
  const std::string screen = Play("tap @OpenMessages\nscreen");
  EXPECT_THAT(screen, HasSubstr(R"("You have a new bill that you h...")"));
  EXPECT_THAT(screen, HasSubstr(R"("Hello...")"));

  Play(R"(tap "Hello..."
    expect text "Ry Bank"
    expect text "Hello")");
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
  Play("press phone\nwait 2.5\ntap @OpenFlashlight");
  EXPECT_FALSE(light.IsEnabled());
  EXPECT_THAT(Play("screen"), HasSubstr(R"("OPEN")"));
}

}  // namespace
}  // namespace home
