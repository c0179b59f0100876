/*
 * Turns fingers on boxes of the screen into the buttons and axes of `Input`. The button and the
 * joystick remember the finger that landed first and ignore others until it lifts or the box is
 * hidden. Both endings go through `LetGo`, which acts once for each hold. The look pad keeps no
 * finger and passes on the movement of each drag.
 */
#include "engine/ui/touch_controls.h"

#include <cmath>

#include "engine/input/input.h"

namespace engine {
namespace {

constexpr float kDeadZone = 0.15f;
// No thumb pushes exactly sideways or back; within this slope it is taken to.
constexpr float kStraightSlope = 0.12f;

}  // namespace

// `name` is declared before `button`, so it is already set when the button is looked up by it.
NamedButton::NamedButton(Object& object, const DataNode& node)
    : Component(object), name(node.Text("name")), button(Input::Instance->Button(name)) {}

void NamedButton::OnPointerDown(const Pointer& pointer) {
  if (finger) return;
  finger = pointer.id;
  button.Press();
}

void NamedButton::OnPointerUp(const Pointer& pointer) {
  if (finger == pointer.id) LetGo();
}

void NamedButton::LetGo() {
  // Emptying `finger` as it is tested keeps presses and releases paired: a hide after the finger
  // has lifted releases nothing.
  if (std::exchange(finger, std::nullopt)) button.Release();
}

// `base` and `knob` are looked up as the component is made, so both children must exist by then.
// `reach` is a divisor in `OnDrag`, so it must not be zero.
Joystick::Joystick(Object& object, const DataNode& node)
    : Component(object), reach(node.Get<float>("reach")), xAxis(node.Text("x")), yAxis(node.Text("y")) {}

void Joystick::OnPointerDown(const Pointer& pointer) {
  if (finger) return;
  finger = pointer.id;
  origin = pointer.position;
  base.object.SetLocalPosition({origin - base.Frame().Center(), 0});
}

void Joystick::OnPointerUp(const Pointer& pointer) {
  if (finger == pointer.id) LetGo();
}

bool Joystick::OnDrag(const Pointer& pointer) {
  if (finger == pointer.id) Deflect((pointer.position - origin) / reach);
  return true;
}

void Joystick::LetGo() {
  // Without a finger there is nothing to undo, so hiding an idle joystick leaves its axes alone.
  if (!std::exchange(finger, std::nullopt)) return;
  base.object.SetLocalPosition({});
  Deflect({});
}

// Takes the thumb's offset in units of `reach`. With a reach of 64, a thumb 96 to the right gives
// 1.5, which is cut to a push of 1: the knob stops at 64 and the x axis reads 1.
void Joystick::Deflect(Vec2 thumb) {
  const float push = Clamp01(glm::length(thumb));
  knob.SetLocalPosition({Normalized(thumb) * push * reach, 0});

  if (std::abs(thumb.x) < std::abs(thumb.y) * kStraightSlope) thumb.x = 0;
  if (std::abs(thumb.y) < std::abs(thumb.x) * kStraightSlope) thumb.y = 0;
  // Dividing by the new length restores the push that straightening took away: (0.05, 0.8) becomes
  // (0, 0.8), then is scaled back to about 0.802. The dead zone also keeps a zero length out of
  // the division.
  const Vec2 value = push < kDeadZone ? Vec2(0) : thumb / glm::length(thumb) * push;
  Input::Instance->SetAxis(xAxis, value.x);
  Input::Instance->SetAxis(yAxis, -value.y);
}

LookPad::LookPad(Object& object, const DataNode& node)
    : Component(object), xAxis(node.Text("x")), yAxis(node.Text("y")) {}

bool LookPad::OnDrag(const Pointer& pointer) {
  Input::Instance->StrokeAxis(xAxis, pointer.delta.x);
  Input::Instance->StrokeAxis(yAxis, -pointer.delta.y);
  return true;
}

void DefineTouchControlKinds(ComponentKinds& kinds) {
  kinds.Define<NamedButton>("named-button");
  kinds.Define<Joystick>("joystick");
  kinds.Define<LookPad>("look-pad");
}

}  // namespace engine
