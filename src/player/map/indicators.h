#pragma once

#include <vector>

#include "player/map/marker.h"

namespace player {

/// Floats a sign with its distance over each marked place, while the player is out of doors.
class Indicators : public engine::Component {
 public:
  explicit Indicators(engine::Object& object);

 private:
  void LateUpdate(float dt) override;

  std::vector<Pin> pins;
  float opacity = 0;
};

}  // namespace player
