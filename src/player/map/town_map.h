#pragma once

#include <vector>

#include "player/map/marker.h"

namespace player {

/// The whole town on a `<town-map>` of any size, with the player's arrow and every place. Those whose kind is
/// on stand out with their names, and a tap on any place switches its kind. Pins that would cover each other
/// are spread apart, and every name lies whole on the sheet.
class TownMap : public engine::Component {
 public:
  explicit TownMap(engine::Object& object);

 private:
  void OnShow() override { isStale = true; }
  void LateUpdate(float dt) override;
  void PlacePins();
  void PlaceNames();
  engine::Vec2 OffsetOf(engine::Vec3 point) const;
  /// Of its disc: a kind that is off is drawn smaller.
  static float PinSize(const Pin& pin);

  engine::Element& sheet;
  engine::Element& playerIcon;
  std::vector<Pin> pins;
  std::vector<engine::Text*> names;  // one for each pin
  engine::Vec2 sheetSize;
  bool isStale = true;
};

}  // namespace player
