#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/text/numbers.h"

namespace engine {

Slider::Slider(Object& object, const DataNode& node)
    : Control(object, node), isWhole(node.Get("whole", false)), step(node.Get("step", 0.0f)) {
  const float least = node.Get("min", 0.0f), most = node.Get("max", 1.0f);
  if (most < least) node.Fail("max", "is below min");
  if (!(step >= 0)) node.Fail("step", "is below 0");
  value = node.Get("value", least);
  SetRange(least, most);
}

void Slider::SetRange(float least, float most) {
  min = least;
  max = std::max(least, most);
  SetValue(value);
}

void Slider::SetValue(float wanted) {
  if (std::isnan(wanted)) return;
  // A whole step never passes the end of the range: a balance of 9.6 cannot give 10.
  if (isWhole) wanted = std::min(std::round(wanted), std::floor(max));
  // A finer step stops at the top too, so that all of a balance of 917.354 can be chosen.
  if (step > 0 && !isWhole) wanted = wanted < max - step / 2 ? std::round(wanted / step) * step : max;
  wanted = std::clamp(wanted, min, max) + 0.0f;
  filled.SetWidth({InverseLerp(min, max, wanted), true});
  if (std::exchange(value, wanted) != wanted) changed.Raise(wanted);
}

Vec2 Slider::PointOf(float wanted) const {
  return track.ToCanvas(track.Frame().size * Vec2(InverseLerp(min, max, wanted), 0.5f));
}

std::string Slider::ValueText() const { return Plain(value); }

void Slider::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  OnDrag(pointer);
}

void Slider::OnPointerUp(const Pointer& pointer) {
  Control::OnPointerUp(pointer);
  if (IsInteractable()) released.Raise();
}

bool Slider::OnDrag(const Pointer& pointer) {
  if (!IsInteractable()) return false;
  SetValue(Lerp(min, max, InverseLerp(0, track.Frame().size.x, track.FromCanvas(pointer.position).x)));
  return true;
}

}  // namespace engine
