#include "player/map/indicators.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/row_template.h"
#include "player/map/hud_navigation_manager.h"

namespace player {
namespace {

using engine::Camera;
using engine::InverseLerp;
using engine::kUp;

constexpr float kHeight = 4;
constexpr float kHighestCeiling = 6;
constexpr float kFadeSeconds = 0.3f;
// A sign fades between these distances, since the place itself is in plain sight by then.
constexpr float kGoneWithin = 6;
constexpr float kWholeBeyond = 10;
// It also fades as it nears the compass and the buttons. One that is behind the view counts as up there.
constexpr float kGoneAbove = 100;
constexpr float kWholeBelow = 140;

bool LooksAtTheStreet(const Camera& camera) {
  const engine::Ray upward{camera.object.Position(), kUp};
  return Camera::OnScreen() == &camera &&
         !engine::Physics::Of(camera.object).Raycast(upward, kHighestCeiling);
}

}  // namespace

Indicators::Indicators(engine::Object& object)
    : Component(object), pins(Pin::ForAllMarkers(Find<engine::RowTemplate>("indicator"))) {}

void Indicators::LateUpdate(float dt) {
  const HudNavigationManager& navigation = *HudNavigationManager::Instance;
  const Camera& camera = navigation.PlayerCamera();
  opacity = engine::MoveTowards(opacity, LooksAtTheStreet(camera) ? 1 : 0, dt / kFadeSeconds);

  for (Pin& pin : pins) {
    pin.Show(pin.marker.isShown);
    if (!pin.marker.isShown) continue;
    const float metres = glm::distance(pin.marker.Position(), navigation.PlayerPosition());
    const auto pixel = camera.Project(pin.marker.Position() + kUp * kHeight);
    const engine::Vec2 point = pixel.value_or(engine::Vec2()) / engine::Canvas::ScreenScale();
    pin.element.SetOpacity(opacity * InverseLerp(kGoneWithin, kWholeBeyond, metres) *
                           InverseLerp(kGoneAbove, kWholeBelow, point.y));
    pin.element.SetOffset(point - pin.element.Frame().size * 0.5f);
    pin.ShowDistance(metres);
  }
}

}  // namespace player
