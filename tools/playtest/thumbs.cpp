#include "tools/playtest/thumbs.h"

#include "engine/scene/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/touch_controls.h"

namespace playtest {
namespace {

using engine::Element;

template <class T>
T& Shown(std::string_view what) {
  const auto all = engine::FindAll<T>();
  if (all.empty()) throw Failure("{} does not show", what);
  return *all.front();
}

engine::Joystick& ShownJoystick() { return Shown<engine::Joystick>("the joystick"); }

}  // namespace

StickThumb::StickThumb(Game& game)
    : finger(game, TouchablePixel(ShownJoystick().object.Require<Element>()), Finger::leftThumb),
      origin(finger.Position()),
      reach(ShownJoystick().reach * engine::Canvas::ScreenScale()) {}

engine::Vec2 LookPadPixel() {
  return TouchablePixel(Shown<engine::LookPad>("the look pad").object.Require<Element>());
}

void PressButton(Game& game, std::string_view name, float seconds) {
  const Element* found = nullptr;
  for (const engine::NamedButton* button : engine::FindAll<engine::NamedButton>()) {
    const Element& element = button->object.Require<Element>();
    if (button->name == name && (!found || engine::PixelToTouch(element))) found = &element;
  }
  if (!found) throw Failure("the button {} does not show", name);
  Tap(game, TouchablePixel(*found), seconds);
}

}  // namespace playtest
