/*
 * Keeps a wanted position and shows it by offsetting the content the other way. Drags, the wheel,
 * the bars and code change that position, and whoever reads it gets it cut to the range of the
 * moment. Once a frame LateUpdate turns the drag into a speed while the view is held, or lets it
 * coast once released, and then has the bars follow.
 */
#include "engine/ui/controls/scroll_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

constexpr float kFarEnd = 1e7f;
constexpr float kUnitsPerNotch = 72;
constexpr float kFriction = 3.5f;     // a fling loses speed at this rate, each second
constexpr float kFollowingRate = 30;  // how fast its speed follows the finger's
constexpr float kSlowestCoast = 12;   // units a second
constexpr float kShortestThumb = 36;
constexpr float kRoomAroundTarget = 8;

}  // namespace

/// The track at one edge, with a thumb that shows which part is in view.
class ScrollView::Bar : public Component, public PointerListener {
 public:
  Bar(Object& object, ScrollView& view, int axis) : Component(object), view(view), axis(axis) {}

  void Follow() {
    const float range = view.Range()[axis];
    track.SetOpacity(range > 0);
    if (range <= 0) return;
    const float length = track.LastSize()[axis], seen = view.element.LastSize()[axis];
    // The thumb is to the track as the view is to its content. With a track and a view of 200 and
    // a range of 600 it is 50 long, which leaves 150 of travel; a range of 1800 would give 20,
    // raised to 36.
    const float size = std::min(length, std::max(kShortestThumb, std::round(length * seen / (seen + range))));
    axis == 0 ? thumb.SetWidth({size}) : thumb.SetHeight({size});
    travel = length - size;
    Vec2 offset;
    offset[axis] = travel * view.Position()[axis] / range;
    thumb.SetOffset(offset);
  }

 private:
  void OnPointerDown(const Pointer& pointer) override { view.OnPointerDown(pointer); }
  void OnPointerUp(const Pointer& pointer) override { view.OnPointerUp(pointer); }

  bool OnDrag(const Pointer& pointer) override {
    Vec2 position = view.Position();
    // Scales the thumb's way up to the content's: with a travel of 150 and a range of 600, 10
    // units of drag scroll 40. A thumb that fills its track has no travel to divide by.
    if (travel > 0) position[axis] += pointer.delta[axis] / travel * view.Range()[axis];
    view.SetPosition(position);
    return true;
  }

  ScrollView& view;
  int axis;
  Element& track = object.Require<Element>();
  Element& thumb = Find<Element>(".thumb");
  float travel = 0;
};

ScrollView::ScrollView(Object& object, const DataNode& node) : Control(object, node) {
  bars = {&Part(".bar-x").object.Add<Bar>(*this, 0), &Part(".bar-y").object.Add<Bar>(*this, 1)};
  element.arranged.Listen(*this, &ScrollView::ShiftContent);
}

ScrollView* ScrollView::Around(const Element& element) {
  return element.Above() ? element.Above()->object.GetAbove<ScrollView>() : nullptr;
}

Vec2 ScrollView::LastRange() const {
  const Vec2 beyond = content.LastSize() - element.LastSize();
  // Half a unit or less counts as nothing, so a tiny excess neither scrolls nor shows a bar.
  return {beyond.x > 0.5f ? beyond.x : 0, beyond.y > 0.5f ? beyond.y : 0};
}

Vec2 ScrollView::Range() const {
  // Called for its side effect: it brings the layout up to date before the sizes are read.
  element.Frame();
  return LastRange();
}

Vec2 ScrollView::Position() const { return glm::min(wanted, Range()); }

// Runs in the midst of a layout too, so it takes LastRange; Range would ask for a layout again.
void ScrollView::ShiftContent() { content.SetOffset(-glm::min(wanted, LastRange())); }

void ScrollView::SetPosition(Vec2 value) {
  wanted = glm::clamp(value, Vec2(0), Range());
  velocity = {};
  ShiftContent();
}

void ScrollView::ScrollToEnd() {
  // Left uncut on purpose of the range: as the content grows, the smaller of the two is still its
  // end.
  wanted = Vec2(kFarEnd);
  velocity = {};
  ShiftContent();
}

void ScrollView::ScrollTo(const Element& target) {
  const Rect frame = target.Frame();
  const Vec2 start = frame.position - content.Frame().position - kRoomAroundTarget;
  const Vec2 end = start + frame.size + 2 * kRoomAroundTarget;
  // The start is applied last, so it wins when the target is larger than the view. In a view 100
  // high at position 0, a target from 150 to 180 has its start at 142 and its end at 188, which
  // scrolls to 88.
  SetPosition(glm::min(glm::max(Position(), end - element.LastSize()), start));
}

std::string ScrollView::ValueText() const {
  const int axis = Range().x > Range().y ? 0 : 1;
  return fmt::format("{:.0f}/{:.0f}", Position()[axis], Range()[axis]);
}

// Entering is heard from the controls within too, so a touch anywhere stops a fling.
void ScrollView::OnPointerEnter(const Pointer& pointer) {
  Control::OnPointerEnter(pointer);
  if (pointer.isDown && !IsHeld()) velocity = {};
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  // Swaps a wanted position beyond the range for the real one, which ends the hold on the end, and
  // stops a fling.
  SetPosition(Position());
}

bool ScrollView::OnDrag(const Pointer& pointer) {
  if (!isDragging) {
    const int axis = std::abs(pointer.travel.x) > std::abs(pointer.travel.y) ? 0 : 1;
    const bool isFar = glm::length(pointer.travel) > PointerRouter::kDragDistance;
    if (!IsInteractable() || !isFar || Range()[axis] <= 0) return false;
  }
  // The first step takes the whole travel, so the content catches up with the way the finger went
  // before the drag began.
  const Vec2 step = std::exchange(isDragging, true) ? pointer.delta : pointer.travel;
  // Set directly, since SetPosition would wipe the speed that LateUpdate is gathering.
  wanted = glm::clamp(Position() - step, Vec2(0), Range());
  dragged -= pointer.delta;
  ShiftContent();
  return true;
}

bool ScrollView::OnWheel(Vec2 notches) {
  const Vec2 before = Position();
  // With no room to scroll up or down, an upright wheel turns the view sideways.
  const Vec2 turn = Range().y > 0 ? Vec2(notches.x, -notches.y) : Vec2(notches.x - notches.y, 0);
  if (IsInteractable()) SetPosition(before + turn * kUnitsPerNotch);
  return Position() != before;
}

void ScrollView::Coast(float seconds) {
  const Vec2 speed = velocity * std::exp(-kFriction * seconds);
  const Vec2 before = Position();
  SetPosition(before + speed * seconds);
  // SetPosition has cleared the speed, so it is put back here, unless the view has hit an end or
  // become too slow.
  if (Position() != before && glm::length(speed) > kSlowestCoast) velocity = speed;
}

void ScrollView::LateUpdate(float) {
  const float seconds = Time::Instance->RealDelta();
  if (!IsHeld()) {
    isDragging = false;
    if (velocity != Vec2(0)) Coast(seconds);
  } else if (seconds > 0) {
    // At 60 frames a second each frame closes half the gap to the finger's speed, so a finger that
    // rests before it lets go leaves hardly any fling.
    velocity = Lerp(velocity, dragged / seconds, seconds * kFollowingRate);
  }
  dragged = {};
  for (Bar* bar : bars) bar->Follow();
}

}  // namespace engine
