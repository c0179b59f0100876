#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace player {

struct Marker;

/// The big map beside a toggle for each kind of place. The button "map" opens and closes it.
class MapPanel : public engine::Component, public engine::Shared<MapPanel> {
 public:
  explicit MapPanel(engine::Object& object);

  void CloseMap();

  engine::Object& mapPanelObj = Find("mapPanelObj");

 private:
  void Update(float dt) override;
  void OpenMap();
  void AddToggle(const Marker& example);
};

}  // namespace player
