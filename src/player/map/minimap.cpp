/*
 * Redraws the round map each frame around the player, who stays at its middle while the ground
 * shifts and turns beneath. Ground, north mark and pins share one rotation and one scale, which
 * keeps them aligned.
 */
#include "player/map/minimap.h"

#include "engine/ui/image.h"
#include "engine/ui/row_template.h"
#include "player/map/hud_navigation_manager.h"

namespace player {
namespace {

using engine::Element;
using engine::Vec2;
using engine::Vec3;

constexpr float kUnitsPerMetre = 2.4f;
constexpr float kPinInset = 12;

}  // namespace

Minimap::Minimap(engine::Object& object)
    : Component(object),
      dial(Find<Element>("minimap")),
      ground(Find<Element>("minimapGround")),
      north(Find<Element>("north")),
      pins(Pin::ForAllMarkers(Find<engine::RowTemplate>("minimapPin"))) {
  ground.object.Require<engine::Image>().SetPicture(HudNavigationManager::Instance->townPicture);
  ground.SetSize(HudNavigationManager::Instance->mapSize * kUnitsPerMetre);
}

void Minimap::LateUpdate(float) {
  const HudNavigationManager& navigation = *HudNavigationManager::Instance;
  const Vec2 here = navigation.OnMap(navigation.PlayerPosition());
  const engine::Quat turn = engine::Euler({0, 0, -navigation.Heading()});
  const float radius = dial.Frame().size.x / 2;
  turntable.SetLocalRotation(turn);
  // Standing 10 metres east of the middle shifts the picture by -24 units along x.
  ground.SetOffset(-here * kUnitsPerMetre);
  // Up is negative y. Facing east, a heading of 90, the turn of -90 puts north at the left of the
  // rim.
  north.SetOffset(turn * Vec3(0, -radius, 0));

  for (Pin& pin : pins) {
    pin.Show(pin.marker.isShown);
    if (!pin.marker.isShown) continue;
    const Vec2 way = turn * Vec3(navigation.OnMap(pin.marker.Position()) - here, 0) * kUnitsPerMetre;
    // With a dial 200 units wide, pins stop 88 units out, which is reached at about 37 metres.
    pin.element.SetOffset(engine::Normalized(way) * glm::min(glm::length(way), radius - kPinInset));
  }
}

}  // namespace player
