#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

namespace foundation {

/// The game's clock. Its times hold the hour in the whole part and the minutes in the hundredths: 9.15 is a
/// quarter past nine. Midnight is just another hour, since only sleep ends a day.
class TimeManager : public engine::Component, public engine::Shared<TimeManager> {
 public:
  static constexpr float kMorning = 9;

  TimeManager(engine::Object& object, const engine::DataNode& tuning);

  /// Whether the player has been up long enough to sleep.
  bool AmiSleeping() const { return RequiredTimeForSleeping() <= 0; }
  float RequiredTimeForSleeping() const { return kHoursBeforeSleep - awakeTime; }

  float time = kMorning;
  float awakeTime = 0;
  std::string timeStr;  // "09:15"

  /// Not raised for hours that are skipped by adding to `time`.
  engine::Event<> oneHourPassed;

 private:
  static constexpr float kHoursBeforeSleep = 7;

  void Update(float dt) override;
  void ShowTime();

  float timeCounter;  // of the clock to a second of play
  engine::Text& timeStrTxt;
  engine::LastValue<int> shownTime;
};

}  // namespace foundation
