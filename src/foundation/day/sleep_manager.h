#pragma once

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/store/key.h"

namespace foundation {

/// The nights slept so far.
inline constexpr engine::Key<int> kGameDay{"gameday"};

/// Runs the night, which is the only thing that ends a day and saves the game.
class SleepManager : public engine::Component, public engine::Shared<SleepManager> {
 public:
  using Component::Component;

  /// Does nothing while a night runs.
  void Sleep();

  /// Anyone may fade the screen to black and back, by its bool "on".
  engine::Animator& faderAnim = Find<engine::Animator>("faderAnim");
  int day = kGameDay.Get();

  // The night's three moments. What the first two change is in the night's save.
  engine::Event<> fellAsleep;
  engine::Event<> aboutToSave;
  engine::Event<> wokeUp;

 private:
  engine::Routine SleepNum();

  engine::Object& sleepPanel = Find("sleepPanel");
  engine::Animator& savedAnim = Find<engine::Animator>("savedAnim");
  bool isSleeping = false;
};

}  // namespace foundation
