#pragma once

#include <vector>

#include "player/map/marker.h"

namespace player {

/// The round map in the corner. It turns so that ahead is up, and holds far markers on its rim.
class Minimap : public engine::Component {
 public:
  explicit Minimap(engine::Object& object);

 private:
  void LateUpdate(float dt) override;

  engine::Element& dial;
  engine::Object& turntable = Find("turntable");
  engine::Element& ground;
  engine::Element& north;
  std::vector<Pin> pins;
};

}  // namespace player
