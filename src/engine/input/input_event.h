#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

// What the window reports. Positions are in its pixels, from the top left.
namespace engine {

/// The mouse is one more finger, and the only one that can hover.
inline constexpr int kMouseFinger = 0;

struct FingerEvent {
  enum class Phase { down, move, up, hover };

  Phase phase;
  int id = 0;
  Vec2 position;
};

struct WheelEvent {
  Vec2 position;
  Vec2 notches;  // y is positive away from the user
};

/// The mouse's movement while it steers the view and has no position.
struct MouseLookEvent {
  Vec2 delta;
};

struct KeyEvent {
  std::string name;  // SDL's name: "Return", "Left Shift", "Z"
  bool down = true;
  bool repeat = false;
};

struct TextEvent {
  std::string text;
  bool composing = false;  // an input method's draft, which replaces its last one
};

using InputEvent = std::variant<FingerEvent, WheelEvent, MouseLookEvent, KeyEvent, TextEvent>;

}  // namespace engine
