#include "player/map/town_map.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
constexpr float kPinGap = 3;
constexpr int kSpreadRounds = 60;
constexpr float kMostOfAPinCovered = 0.25f;  // that a name may cover
// Under, over, beside, at the corners, and a line farther off, in the order in which they are liked.
constexpr Vec2 kNameSides[] = {{0, 1},  {0, -1}, {1, 0},   {-1, 0},   {1, 1},
                               {-1, 1}, {1, -1}, {-1, -1}, {0, 1.8f}, {0, -1.8f}};

Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, size}; }

/// Moved as little as it takes to lie wholly within the sheet, unless it is larger than that.
Rect Within(Rect rect, Vec2 sheet) {
  const Vec2 half = sheet * 0.5f;
  rect.position = glm::max(glm::min(rect.position, half - rect.size), -half);
  return rect;
}

float SharedArea(const Rect& first, const Rect& second) {
  const Vec2 size = glm::max(first.Intersection(second).size, 0.0f);
  return size.x * size.y;
}

/// The room beside a pin, moved wholly onto the sheet, where a name covers least of the other pins; none
/// where every such room would cover another name or much of a pin.
std::optional<Rect> RoomForName(Vec2 pin, Vec2 size, Vec2 sheet, const std::vector<Rect>& pins,
                                const std::vector<Rect>& names) {
  const auto beside = [&](Vec2 side) {
    return Within(Around(pin + side * (size + kPinSize) * 0.5f, size), sheet);
  };
  const auto covered = [&](const Rect& room, const std::vector<Rect>& others) {
    float area = 0;
    for (const Rect& other : others) area += SharedArea(room, other);
    return area;
  };
  std::optional<Rect> best;
  float least = kPinSize * kPinSize * kMostOfAPinCovered;
  for (const Vec2& side : kNameSides) {
    const Rect room = beside(side);
    const float lost = covered(room, pins);
    if (lost < least && covered(room, names) == 0) best = room, least = lost;
    if (least == 0) break;
  }
  return best;
}

/// Pushes apart the pins that would cover each other, each by half of what they lack, until none do or the
/// rounds run out; all stay on the sheet. The first few are held where they are, and the others give way to
/// them wholly. Pins on the very same spot part along a way of their own.
void Spread(std::vector<Vec2>& spots, const std::vector<float>& sizes, Vec2 sheet, std::size_t held) {
  for (int round = 0; round < kSpreadRounds; ++round) {
    bool moved = false;
    for (std::size_t i = 0; i < spots.size(); ++i) {
      for (std::size_t j = std::max(i + 1, held); j < spots.size(); ++j) {
        const float wanted = (sizes[i] + sizes[j]) / 2 + kPinGap;
        const Vec2 apart = spots[j] - spots[i];
        const float distance = glm::length(apart);
        if (distance >= wanted) continue;
        const float angle = static_cast<float>(i + j) * 2.4f;  // the golden angle, in radians
        const Vec2 way = distance > 0.01f ? apart / distance : Vec2(std::cos(angle), std::sin(angle));
        const float share = i < held ? 1 : 0.5f;
        spots[i] -= way * (wanted - distance) * (1 - share);
        spots[j] += way * (wanted - distance) * share;
        moved = true;
      }
    }
    for (std::size_t i = held; i < spots.size(); ++i) {
      spots[i] = Within(Around(spots[i], Vec2(sizes[i])), sheet).Center();
    }
    if (!moved) return;
  }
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

// A place beyond the part of the town that the sheet shows is held at its edge, as on the minimap. Pins make
// room for the player's arrow where it stands as the map opens.
void TownMap::PlacePins() {
  std::vector<Vec2> spots{OffsetOf(HudNavigationManager::Instance->PlayerPosition())};
  std::vector<float> sizes{kPinSize};
  for (const Pin& pin : pins) {
    sizes.push_back(PinSize(pin));
    spots.push_back(Within(Around(OffsetOf(pin.marker.Position()), Vec2(sizes.back())), sheetSize).Center());
  }
  Spread(spots, sizes, sheetSize, 1);
  for (std::size_t i = 0; i < pins.size(); ++i) {
    pins[i].element.SetOffset(spots[i + 1]);
    pins[i].element.object.Find("pinDisc").SetLocalScale(engine::Vec3(sizes[i + 1] / kPinSize));
  }
}

// Names are placed in the order of the kinds, so that where two cannot both be shown, the first is.
void TownMap::PlaceNames() {
  std::vector<Rect> taken{Around(OffsetOf(HudNavigationManager::Instance->PlayerPosition()), Vec2(kPinSize))};
  for (const Pin& pin : pins) taken.push_back(Around(pin.element.Offset(), Vec2(PinSize(pin))));
  std::vector<Rect> named;
  for (std::size_t i = 0; i < pins.size(); ++i) {
    const std::optional<Rect> room =
        pins[i].marker.kind->isOn
            ? RoomForName(pins[i].element.Offset(), names[i]->Frame().size, sheetSize, taken, named)
            : std::nullopt;
    names[i]->object.SetActive(room.has_value());
    if (!room) continue;
    named.push_back(*room);
    names[i]->SetOffset(room->Center());
  }
}

float TownMap::PinSize(const Pin& pin) { return kPinSize * (pin.marker.kind->isOn ? 1 : kOffScale); }

Vec2 TownMap::OffsetOf(engine::Vec3 point) const {
  const HudNavigationManager& navigation = *HudNavigationManager::Instance;
  const Vec2 unitsPerMetre = sheetSize / navigation.mapSize;
  // The picture covers the sheet, and keeps its shape.
  return navigation.OnMap(point) * std::max(unitsPerMetre.x, unitsPerMetre.y);
}

}  // namespace player
