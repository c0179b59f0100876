#include "engine/input/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Phase = FingerEvent::Phase;

constexpr std::int64_t kLifted = INT64_MIN;

// Letters go by their place, so that the walking keys stay together on any layout.
const char* KeyName(const SDL_Keysym& key) {
  return key.scancode == SDL_SCANCODE_AC_BACK ? "Escape" : SDL_GetScancodeName(key.scancode);
}

}  // namespace

void WindowEvents::FollowWishes(const Input& input, float pixelsPerPoint) {
  if (input.IsTyping() != static_cast<bool>(SDL_IsTextInputActive())) {
    input.IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  // In the window's points, as SDL wants them, and no smaller than one.
  const glm::ivec2 corner = glm::round(input.typingPlace.position / pixelsPerPoint);
  const glm::ivec2 size = glm::max(glm::round(input.typingPlace.size / pixelsPerPoint), 1.0f);
  if (input.IsTyping() && std::exchange(typingPlace, {corner, size}) != std::pair(corner, size)) {
    SDL_Rect rect{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
  }
  if (input.IsMouseLooking() != static_cast<bool>(SDL_GetRelativeMouseMode())) {
    SDL_SetRelativeMouseMode(input.IsMouseLooking() ? SDL_TRUE : SDL_FALSE);
  }
}

bool WindowEvents::Pump(Input& input, Vec2 windowPixels, float pixelsPerPoint) {
  FollowWishes(input, pixelsPerPoint);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        PostTouch(input, event, windowPixels);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
      case SDL_MOUSEWHEEL:
        PostMouse(input, event, pixelsPerPoint);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        input.Post(KeyEvent{KeyName(event.key.keysym), event.type == SDL_KEYDOWN, event.key.repeat != 0});
        break;
      case SDL_TEXTINPUT:
        input.Post(TextEvent{event.text.text});
        break;
      case SDL_TEXTEDITING:
        input.Post(TextEvent{.text = event.edit.text, .composing = true});
        break;
      default:
        break;
    }
  }
  return true;
}

void WindowEvents::PostTouch(Input& input, const SDL_Event& event, Vec2 windowPixels) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A laptop's touch pad reports fingers too, and so may the mouse; both already move the pointer.
  if (touch.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT)
    return;

  const Phase phase = event.type == SDL_FINGERDOWN ? Phase::down
                      : event.type == SDL_FINGERUP ? Phase::up
                                                   : Phase::move;
  auto finger = std::ranges::find(touches, phase == Phase::down ? kLifted : touch.fingerId);
  if (finger == touches.end()) {
    if (phase != Phase::down) return;
    finger = touches.emplace(touches.end());
  }
  *finger = phase == Phase::up ? kLifted : touch.fingerId;
  input.Post(FingerEvent{phase, static_cast<int>(finger - touches.begin()) + 1,
                         Vec2(touch.x, touch.y) * windowPixels});
}

void WindowEvents::PostMouse(Input& input, const SDL_Event& event, float pixelsPerPoint) {
  // All of SDL's mouse events begin alike. Those that it makes up for a touch would count it twice.
  if (event.motion.which == SDL_TOUCH_MOUSEID) return;
  const bool looking = SDL_GetRelativeMouseMode();

  if (event.type == SDL_MOUSEWHEEL) {
    input.Post(WheelEvent{input.PointerPosition(), {event.wheel.preciseX, event.wheel.preciseY}});
  } else if (event.type == SDL_MOUSEMOTION && looking) {
    input.Post(MouseLookEvent{Vec2(event.motion.xrel, event.motion.yrel)});
  } else if (event.type == SDL_MOUSEMOTION) {
    const Vec2 position = Vec2(event.motion.x, event.motion.y) * pixelsPerPoint;
    input.Post(FingerEvent{mouseIsDown ? Phase::move : Phase::hover, kMouseFinger, position});
  } else {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const bool left = event.button.button == SDL_BUTTON_LEFT;
    // A release ends whatever the press began, even if the mouse has changed its job since.
    if ((looking || !down) && (left || event.button.button == SDL_BUTTON_RIGHT)) {
      input.Post(KeyEvent{left ? "Mouse Left" : "Mouse Right", down});
    }
    if (left && (down ? !looking : mouseIsDown)) {
      mouseIsDown = down;
      const Vec2 position = Vec2(event.button.x, event.button.y) * pixelsPerPoint;
      input.Post(FingerEvent{down ? Phase::down : Phase::up, kMouseFinger, position});
    }
  }
}

}  // namespace engine
