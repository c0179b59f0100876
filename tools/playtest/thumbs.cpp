/*
 * Works the joystick, the look pad and the named buttons with simulated fingers. A thumb goes down
 * when its object is constructed, and later moves are measured from where it landed. A control
 * that does not show ends in a Failure, so callers need not check for it first.
 */
#include "tools/playtest/thumbs.h"

#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/touch_controls.h"
#include "foundation/settings/settings_keys.h"
#include "player/player_controller.h"
#include "player/walking/camera_controller.h"

namespace playtest {
namespace {

using engine::Element;
using engine::Vec2;

constexpr float kDegreesPerUnit = 0.21f;  // a guess will do, since whoever turns looks again each frame
// In canvas units, per axis and call. At a sensitivity of 1 that is 40 * 0.21 = 8.4 degrees.
constexpr float kLongestStroke = 40;
constexpr float kThumbReach = 280;

template <class T>
T& Shown(std::string_view what) {
  const auto all = engine::FindAll<T>();
  if (all.empty()) throw Failure("{} does not show", what);
  return *all.front();
}

engine::Joystick& ShownJoystick() { return Shown<engine::Joystick>("the joystick"); }

}  // namespace

// The class declares the finger before the origin, because the origin is read from where the
// finger went down.
StickThumb::StickThumb(Game& game)
    : finger(game, TouchablePixel(ShownJoystick().object.Require<Element>()), Finger::leftThumb),
      origin(finger.Position()),
      reach(ShownJoystick().reach * engine::Canvas::ScreenScale()) {}

LookThumb::LookThumb(Game& game) : game(game), origin(LookPadPixel()), finger(std::in_place, game, origin) {}

void LookThumb::Turn(Vec2 degrees) {
  const float scale = engine::Canvas::ScreenScale();
  // With full strokes straight to one side, the ninth call finds 320 > 280. It only puts the
  // finger back and turns nothing, so the caller has to ask again.
  if (glm::distance(finger->Position(), origin) > kThumbReach * scale)
    return void(finger.emplace(game, origin));

  const Vec2 direction{foundation::kInvertHorizontal.IsOn() ? -1 : 1,
                       foundation::kInvertVertical.IsOn() ? -1 : 1};
  const float degreesPerUnit =
      kDegreesPerUnit * player::PlayerController::Instance->cameraController.sensSettings;
  // Pitch comes first in degrees but is the vertical part of a stroke, hence the swap. A higher
  // sensitivity needs a shorter stroke for the same turn.
  const Vec2 stroke = Vec2(degrees.y, degrees.x) * direction / degreesPerUnit;
  finger->MoveTo(finger->Position() + glm::clamp(stroke, -kLongestStroke, kLongestStroke) * scale);
}

engine::Vec2 LookPadPixel() {
  return TouchablePixel(Shown<engine::LookPad>("the look pad").object.Require<Element>());
}

void PressButton(Game& game, std::string_view name, float seconds) {
  const Element* found = nullptr;
  for (const engine::NamedButton* button : engine::FindAll<engine::NamedButton>()) {
    const Element& element = button->object.Require<Element>();
    // Among several buttons of that name, the last one that can be touched wins. If none can, the
    // first is kept and goes to TouchablePixel.
    if (button->name == name && (!found || engine::PixelToTouch(element))) found = &element;
  }
  if (!found) throw Failure("the button {} does not show", name);
  Tap(game, TouchablePixel(*found), seconds);
}

}  // namespace playtest
