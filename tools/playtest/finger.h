#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/element.h"
#include "tools/playtest/game.h"

namespace playtest {

/// A finger on the glass, for as long as it lives. Its touches go in by the same door as the window's.
class Finger {
 public:
  enum Which { leftThumb = 1, rightThumb };

  /// Comes down at a pixel, and lets a frame pass.
  Finger(Game& game, engine::Vec2 pixel, Which which = rightThumb);
  /// Is lifted; the game hears of it in its next frame.
  ~Finger();
  Finger(const Finger&) = delete;
  Finger& operator=(const Finger&) = delete;

  /// Moves at once. No frame passes.
  void MoveTo(engine::Vec2 pixel);
  /// Moves there evenly over some frames.
  void SlideTo(engine::Vec2 pixel, int frames);
  engine::Vec2 Position() const { return position; }

 private:
  Game& game;
  Which which;
  engine::Vec2 position;
};

/// Holds a finger on a pixel, lifts it, and lets the game see that.
void Tap(Game& game, engine::Vec2 pixel, float seconds = 0);
void PressKey(Game& game, std::string_view name, float seconds = 0);

/// Takes a CONTROL, `"its text"`, `@id` or `@id:3`, and scrolls to it.
engine::Element& TakeControl(Game& game, Arguments& arguments);
/// Where a finger reaches it. Fails for one that is disabled, covered or off the screen.
engine::Vec2 TouchablePixel(const engine::Element& element);

}  // namespace playtest
