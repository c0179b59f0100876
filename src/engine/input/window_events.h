#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;

namespace engine {

/// Carries the window's touches, mouse and keys to `Input`, and its wishes back: the keyboard while typing,
/// with the caret's place for an input method, and a captured mouse while looking.
class WindowEvents {
 public:
  /// Returns false once the player has closed the window.
  bool Pump(Input& input, Vec2 windowPixels, float pixelsPerPoint);

 private:
  void FollowWishes(const Input& input, float pixelsPerPoint);
  void PostTouch(Input& input, const SDL_Event& event, Vec2 windowPixels);
  void PostMouse(Input& input, const SDL_Event& event, float pixelsPerPoint);

  std::vector<std::int64_t> touches;  // the system's id for each of our fingers, from 1
  bool mouseIsDown = false;
  std::pair<glm::ivec2, glm::ivec2> typingPlace;  // as SDL was last told: a corner and a size
};

}  // namespace engine
