#pragma once

#include <algorithm>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/store/key.h"

namespace foundation {

/// The nights slept so far.
inline constexpr engine::Key<int> kGameDay{"gameday"};
/// A spoilt file may hold any count. The day that shows is one more, and must still be a number.
inline constexpr int kLastNight = std::numeric_limits<int>::max() - 1;

/// Runs the night, which is the only thing that ends a day and saves the game.
class SleepManager : public engine::Component, public engine::Shared<SleepManager> {
 public:
  using Component::Component;

  /// Does nothing while a night runs.
  void Sleep();

  /// Anyone may fade the screen to black and back, by its bool "on".
  engine::Animator& faderAnim = Find<engine::Animator>("faderAnim");
  int day = std::clamp(kGameDay.Get(), 0, kLastNight);

  // The night's three moments. What the first two change is in the night's save.
  engine::Event<> fellAsleep;
  engine::Event<> aboutToSave;
  engine::Event<> wokeUp;

 private:
  engine::Routine SleepNum();

  engine::Object& sleepPanel = Find("sleepPanel");
  engine::Animator& savedAnim = Find<engine::Animator>("savedAnim");
  engine::Animator& unsavedAnim = Find<engine::Animator>("unsavedAnim");
  bool isSleeping = false;
};

}  // namespace foundation
