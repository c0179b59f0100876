/*
 * Turns pointer events into states that the element's look follows. `targets` holds what is true
 * now, as 0 or 1, and `blend` what is shown; `Update` moves the second towards the first. Logic
 * asks `targets` through `Is`, so it never waits for a transition.
 */
#include "engine/ui/controls/control.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kTransitionSeconds = 0.12f;

Object* FindOwn(const Object& within, std::string_view id) {
  for (const auto& child : within.Children()) {
    if (child->name == id) return child.get();
    // The search does not enter a nested control, whose parts may bear the same ids, but can
    // return that control itself.
    if (Object* found = child->Get<Control>() ? nullptr : FindOwn(*child, id)) return found;
  }
  return nullptr;
}

}  // namespace

Control::Control(Object& object, const DataNode& node)
    : Component(object), element(object.Require<Element>()) {
  SetInteractable(!node.Get("disabled", false));
}

Object& Control::PartObject(std::string_view id) const {
  if (Object* part = FindOwn(object, id)) return *part;
  throw DataError(object.Path() + " lacks its part '" + std::string(id) + "'");
}

void Control::SetState(ControlState state, bool value) {
  targets[static_cast<std::size_t>(state)] = value;
  // A change of 0 keeps the count and works out hovered and pressed anew: both go when the control
  // is disabled under a finger, and can return when it is enabled.
  if (state == ControlState::disabled) Count(fingersOver, 0);
}

void Control::Count(int& fingers, int change) {
  fingers = std::max(0, fingers + change);
  SetState(ControlState::hovered, IsInteractable() && fingersOver > 0);
  // A finger that slides off while down ends the pressed look, though `IsHeld` stays true.
  SetState(ControlState::pressed, Is(ControlState::hovered) && fingersDown > 0);
  // A press shows at once, so that the briefest tap is seen.
  if (Is(ControlState::pressed)) {
    blend[static_cast<std::size_t>(ControlState::pressed)] = 1;
    element.SetStates(blend);
  }
}

void Control::OnShow() { element.SetStates(blend = targets); }

void Control::Update(float) {
  if (blend == targets) return;
  // A delta of 0.03 s gives a step of 0.25, a quarter of the way from 0 to 1.
  const float step = Time::Instance->RealDelta() / kTransitionSeconds;
  for (std::size_t i = 0; i < blend.size(); ++i) blend[i] = MoveTowards(blend[i], targets[i], step);
  element.SetStates(blend);
}

void Control::OnPointerEnter(const Pointer&) { Count(fingersOver, 1); }
void Control::OnPointerExit(const Pointer&) { Count(fingersOver, -1); }
void Control::OnPointerDown(const Pointer&) { Count(fingersDown, 1); }
void Control::OnPointerUp(const Pointer&) { Count(fingersDown, -1); }

}  // namespace engine
