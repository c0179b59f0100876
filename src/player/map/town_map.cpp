#include "player/map/town_map.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/row_template.h"
#include "player/map/hud_navigation_manager.h"
#include "player/town/place.h"

namespace player {
namespace {

using engine::Element;
using engine::Rect;
using engine::RowTemplate;
using engine::Vec2;

constexpr float kPinSize = 34;
constexpr float kOffScale = 0.7f;
constexpr Vec2 kNameSides[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {0, 1.8f}, {0, -1.8f}};

Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, size}; }

float SharedArea(const Rect& first, const Rect& second) {
  const Vec2 size = glm::max(first.Intersection(second).size, 0.0f);
  return size.x * size.y;
}

/// The room beside a pin where a name covers least, and hangs least over the edge of the sheet.
Rect RoomForName(Vec2 pin, Vec2 size, const Rect& sheet, const std::vector<Rect>& taken) {
  const auto beside = [&](Vec2 side) { return Around(pin + side * (size + kPinSize) * 0.5f, size); };
  return beside(std::ranges::min(kNameSides, {}, [&](Vec2 side) {
    float lost = size.x * size.y - SharedArea(beside(side), sheet);
    for (const Rect& other : taken) lost += SharedArea(beside(side), other);
    return static_cast<int>(lost / kPinSize);
  }));
}

}  // namespace

TownMap::TownMap(engine::Object& object)
    : Component(object),
      sheet(Find<Element>("mapSheet")),
      playerIcon(Find<Element>("playerIcon")),
      pins(Pin::ForAllMarkers(Find<RowTemplate>("mapPin"))) {
  HudNavigationManager& navigation = *HudNavigationManager::Instance;
  sheet.object.Require<engine::Image>().SetPicture(navigation.townPicture);
  navigation.markersChanged.Listen(*this, [this] { isStale = true; });
  for (const Pin& pin : pins) {
    MarkerKind& kind = *pin.marker.kind;
    pin.element.object.name = kind.name + "Pin";
    pin.element.object.Require<engine::Button>().clicked.Listen(
        navigation, [&navigation, &kind] { navigation.SetKindOn(kind, !kind.isOn); });
    names.push_back(&Find<RowTemplate>("placeName").Add().Require<engine::Text>());
    names.back()->SetText(pin.marker.place->title);
  }
}

void TownMap::LateUpdate(float) {
  const Vec2 size = sheet.Frame().size;
  if (isStale || size != sheetSize) {
    isStale = false;
    sheetSize = size;
    PlacePins();
    PlaceNames();
  }
  const HudNavigationManager& navigation = *HudNavigationManager::Instance;
  playerIcon.SetOffset(OffsetOf(navigation.PlayerPosition()));
  playerIcon.object.SetLocalRotation(engine::Euler({0, 0, navigation.Heading()}));
}

void TownMap::PlacePins() {
  for (const Pin& pin : pins) {
    pin.element.SetOffset(OffsetOf(pin.marker.Position()));
    pin.element.object.Find("pinDisc").SetLocalScale(engine::Vec3(pin.marker.kind->isOn ? 1 : kOffScale));
  }
}

void TownMap::PlaceNames() {
  std::vector<Rect> taken{Around(OffsetOf(HudNavigationManager::Instance->PlayerPosition()), Vec2(kPinSize))};
  for (const Pin& pin : pins) {
    taken.push_back(Around(pin.element.Offset(), Vec2(kPinSize * (pin.marker.kind->isOn ? 1 : kOffScale))));
  }
  for (std::size_t i = 0; i < pins.size(); ++i) {
    names[i]->object.SetActive(pins[i].marker.kind->isOn);
    if (!pins[i].marker.kind->isOn) continue;
    taken.push_back(
        RoomForName(pins[i].element.Offset(), names[i]->Frame().size, Around({}, sheetSize), taken));
    names[i]->SetOffset(taken.back().Center());
  }
}

Vec2 TownMap::OffsetOf(engine::Vec3 point) const {
  const HudNavigationManager& navigation = *HudNavigationManager::Instance;
  const Vec2 unitsPerMetre = sheetSize / navigation.mapSize;
  // The picture covers the sheet, and keeps its shape.
  return navigation.OnMap(point) * std::max(unitsPerMetre.x, unitsPerMetre.y);
}

}  // namespace player
