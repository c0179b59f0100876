#include "foundation/day/time_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/text.h"

namespace foundation {
namespace {

constexpr float kHoursADay = 24;
constexpr float kLastCountedWakingHour = 11;

/// Makes the next whole hour of a time whose minutes have reached 60.
bool RollOver(float& time) {
  const float hour = std::floor(time);
  if (time < hour + 0.6f) return false;
  time = hour + 1;
  return true;
}

}  // namespace

TimeManager::TimeManager(engine::Object& object, const engine::DataNode& tuning)
    : Component(object),
      timeCounter(tuning.Get<float>("speed")),
      timeStrTxt(Find<engine::Text>("timeStrTxt")) {}

void TimeManager::Update(float dt) {
  time += dt * timeCounter;
  awakeTime += dt * timeCounter;
  const bool isNewHour = RollOver(time);
  time = std::fmod(time, kHoursADay);
  ShowTime();
  if (isNewHour) oneHourPassed.Raise();
  if (awakeTime < kLastCountedWakingHour) RollOver(awakeTime);
}

void TimeManager::ShowTime() {
  // The nudge keeps 9.15, which a float holds as 9.1499996, from reading 09:14.
  const int digits = static_cast<int>(time * 100.0 + 0.0002);
  if (!shownTime.Changes(digits)) return;
  timeStr = fmt::format("{:02}:{:02}", digits / 100, std::min(digits % 100, 59));
  timeStrTxt.SetText(timeStr);
}

}  // namespace foundation
