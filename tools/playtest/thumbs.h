#pragma once

#include <optional>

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

/// The right thumb on the look pad.
class LookThumb {
 public:
  explicit LookThumb(Game& game);

  /// Strokes for about that pitch and yaw, or for as much of it as a thumb manages in a frame. At the end of
  /// its reach it is lifted and put down again, which takes a frame.
  void Turn(engine::Vec2 degrees);

 private:
  Game& game;
  engine::Vec2 origin;
  std::optional<Finger> finger;
};

/// Where a thumb finds the look pad.
engine::Vec2 LookPadPixel();

/// Touches the on-screen button of that name.
void PressButton(Game& game, std::string_view name, float seconds = 0);

}  // namespace playtest
