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

constexpr float kHalfArc = 80;  // degrees from the middle to an end
constexpr float kFadeDegrees = 14;
constexpr float kDistanceWidth = 48;

}  // namespace

Compass::Compass(engine::Object& object)
    : Component(object),
      strip(Find<Element>("compass")),
      pins(Pin::ForAllMarkers(Find<engine::RowTemplate>("compassPin"))) {
  for (const auto& point : Find("points").Children()) points.push_back(&point->Require<Element>());
}

void Compass::LateUpdate(float) {
  const HudNavigationManager& navigation = *HudNavigationManager::Instance;
  const float heading = navigation.Heading();
  for (std::size_t i = 0; i < points.size(); ++i) {
    Slide(*points[i], DeltaAngle(heading, 360.0f * i / points.size()));
  }
  for (Pin& pin : pins) {
    pin.element.object.SetActive(pin.marker.isShown);
    if (!pin.marker.isShown) continue;
    const engine::Vec3 way = pin.marker.Position() - navigation.PlayerPosition();
    Slide(pin.element, DeltaAngle(heading, glm::degrees(std::atan2(way.x, way.z))));
    pin.ShowDistance(glm::length(way));
  }
  for (const Pin& pin : pins) {
    if (pin.marker.isShown) pin.distanceTxt->SetOpacity(IsCrowdedOut(pin) ? 0 : 1);
  }
}

void Compass::Slide(Element& element, float bearing) const {
  element.SetOffset({std::round(bearing / kHalfArc * strip.Frame().size.x / 2), 0});
  element.SetOpacity(engine::Clamp01((kHalfArc - 4 - std::abs(bearing)) / kFadeDegrees));
}

/// Where two distances would overlap, the one nearer to the middle is shown.
bool Compass::IsCrowdedOut(const Pin& pin) const {
  const float x = pin.element.Offset().x;
  return std::ranges::any_of(pins, [&](const Pin& other) {
    const float otherX = other.element.Offset().x;
    return other.marker.isShown && std::abs(otherX - x) < kDistanceWidth &&
           std::pair(std::abs(otherX), &other) < std::pair(std::abs(x), &pin);
  });
}

}  // namespace player
