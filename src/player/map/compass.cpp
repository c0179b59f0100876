#include "player/map/compass.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/row_template.h"
#include "engine/ui/text.h"
#include "player/map/hud_navigation_manager.h"

namespace player {
namespace {

using engine::DeltaAngle;
using engine::Element;
using engine::Rect;
using engine::Vec2;

constexpr float kHalfArc = 80;  // degrees from the middle to an end
constexpr float kFadeDegrees = 14;
constexpr float kPinSize = 26;  // the disc's diameter, as in the screen
constexpr float kPinSpacing = kPinSize + 4;
constexpr float kLaneStep = kPinSize + 22;  // room for a distance under the disc above
constexpr int kLanes = 2;

bool Overlap(const Rect& first, const Rect& second) {
  const Rect shared = first.Intersection(second);
  return shared.size.x > 0 && shared.size.y > 0;
}

}  // namespace

Compass::Compass(engine::Object& object)
    : Component(object),
      strip(Find<Element>("compass")),
      pins(Pin::ForAllMarkers(Find<engine::RowTemplate>("compassPin"))),
      metres(pins.size()),
      slid(pins.size()) {
  for (const auto& point : Find("points").Children()) points.push_back(&point->Require<Element>());
  shown.reserve(pins.size());
  laid.reserve(pins.size());
  taken.reserve(2 * pins.size());
}

void Compass::LateUpdate(float) {
  const HudNavigationManager& navigation = *HudNavigationManager::Instance;
  const float heading = navigation.Heading();
  if (pointsLaidFor.Changes({heading, strip.Frame().size.x})) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Slid point = Slide(DeltaAngle(heading, 360.0f * i / points.size()));
      points[i]->SetOffset({point.x, 0});
      points[i]->SetOpacity(point.opacity);
    }
  }
  shown.clear();
  for (std::size_t i = 0; i < pins.size(); ++i) {
    Pin& pin = pins[i];
    pin.Show(pin.marker.isShown);
    if (!pin.marker.isShown) continue;
    const engine::Vec3 way = pin.marker.Position() - navigation.PlayerPosition();
    slid[i] = Slide(DeltaAngle(heading, glm::degrees(std::atan2(way.x, way.z))));
    metres[i] = glm::length(way);
    pin.ShowDistance(metres[i]);
    shown.push_back(&pin);
  }
  Lay();
}

Compass::Slid Compass::Slide(float bearing) const {
  return {.x = std::round(bearing / kHalfArc * strip.Frame().size.x / 2),
          .opacity = engine::Clamp01((kHalfArc - 4 - std::abs(bearing)) / kFadeDegrees)};
}

// The order is that of the places' distances, which turning on the spot does not change, so pins keep their
// lanes while the view sweeps past them.
void Compass::Lay() {
  const auto nearer = [this](const Pin* first, const Pin* second) {
    return std::pair(metres[first - pins.data()], first) < std::pair(metres[second - pins.data()], second);
  };
  std::ranges::sort(shown, nearer);
  laid.clear();
  // Each pin is placed once a frame, so that one which stays put asks for no repaint.
  for (Pin* pin : shown) {
    const auto [x, opacity] = slid[pin - pins.data()];
    const auto place = [pin, x](int lane, float shownOpacity) {
      pin->element.SetOffset({x, lane * kLaneStep});
      pin->element.SetOpacity(shownOpacity);
    };
    if (opacity <= 0) {
      place(0, 0);
      continue;
    }
    int lane = 0;
    const auto crowds = [&](const Laid& other) {
      return other.disc.position.y == lane * kLaneStep && std::abs(other.disc.Center().x - x) < kPinSpacing;
    };
    while (lane < kLanes && std::ranges::any_of(laid, crowds)) ++lane;
    if (lane == kLanes) {
      place(0, 0);
      continue;
    }
    place(lane, opacity);
    laid.push_back({pin, {{x - kPinSize / 2, lane * kLaneStep}, Vec2(kPinSize)}});
  }
  // A distance shows under its own disc where it covers no other disc and no distance shown before it.
  taken.clear();
  for (const Laid& each : laid) taken.push_back(each.disc);
  for (const auto& [pin, disc] : laid) {
    const Vec2 size = pin->distanceTxt->Frame().size;
    const Rect under{{disc.Center().x - size.x / 2, disc.End().y}, size};
    const bool hasRoom =
        std::ranges::none_of(taken, [&](const Rect& other) { return Overlap(under, other); });
    pin->distanceTxt->SetOpacity(hasRoom ? 1 : 0);
    if (hasRoom) taken.push_back(under);
  }
}

}  // namespace player
