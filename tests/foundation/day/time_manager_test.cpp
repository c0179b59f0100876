/*
 * Sets the clock or the waking time by hand and checks the displayed time, the hour event, when
 * sleep is allowed and when the sun goes down. Times are written as hours and minutes around the
 * decimal point, so 9.15 means 09:15.
 */
#include "foundation/day/time_manager.h"

#include "foundation/day/sleep_manager.h"
#include "foundation/day/sun_settings.h"
#include "tests/game_test_base.h"

namespace foundation {
namespace {

using Clock = MainSceneTest;

TEST_F(Clock, SixtyMinutesMakeAnHourAndMidnightEndsNoDay) {
  TimeManager& clock = *TimeManager::Instance;
  int hours = 0;
  clock.oneHourPassed.Listen([&] { ++hours; });
  const struct {
    float time;
    const char* shown;
    int hours;
  } cases[] = {
      {9.15f, "09:15", 0}, {0.0512f, "00:05", 0}, {23.59f, "23:59", 0}, {9.599f, "09:59", 0},
      {9.6f, "10:00", 1},  {23.605f, "00:00", 1}, {25.3f, "01:30", 0}};  // a shift that ran past midnight
  for (const auto& expected : cases) {
    hours = 0;
    clock.time = expected.time;
    game.RunFrames();
    EXPECT_EQ(clock.timeStr, expected.shown);
    EXPECT_EQ(hours, expected.hours) << expected.time;
  }
  EXPECT_EQ(SleepManager::Instance->day, 0);
}

TEST_F(Clock, SleepIsAllowedAfterSevenWakingHours) {
  TimeManager& clock = *TimeManager::Instance;
  clock.awakeTime = 6.58f;
  Play("wait 1");
  EXPECT_FALSE(clock.AmiSleeping());
  Play("wait 1.1");
  EXPECT_TRUE(clock.AmiSleeping());
}

TEST_F(Clock, TheSunSetsAtAboutEight) {
  // The clock only runs forward here, so calls must come in rising order of hour. A light that
  // points downwards means the sun is above the horizon.
  const auto sunIsUpAt = [](float hour) {
    // Long frames, to get through the day.
    while (TimeManager::Instance->time < hour) engine::Stage::Instance->RunFrame(1);
    return SunSettings::Instance->object.Forward().y < 0;
  };
  EXPECT_TRUE(sunIsUpAt(19.3f));
  EXPECT_FALSE(sunIsUpAt(20.3f));
}

}  // namespace
}  // namespace foundation
