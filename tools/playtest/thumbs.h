#pragma once

#include "tools/playtest/finger.h"

namespace playtest {

/// The left thumb on the joystick.
class StickThumb {
 public:
  explicit StickThumb(Game& game);

  /// From -1 to 1, with y forward.
  void Push(engine::Vec2 deflection) {
    finger.MoveTo(origin + engine::Vec2(deflection.x, -deflection.y) * reach);
  }

 private:
  Finger finger;
  engine::Vec2 origin;
  float reach;  // in pixels
};

/// Where a thumb finds the look pad.
engine::Vec2 LookPadPixel();

/// Touches the on-screen button of that name.
void PressButton(Game& game, std::string_view name, float seconds = 0);

}  // namespace playtest
