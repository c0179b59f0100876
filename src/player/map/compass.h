#pragma once

#include <vector>

#include "player/map/marker.h"

namespace player {

/// The strip at the top of the screen, along which the winds and the marked places slide as the view turns.
class Compass : public engine::Component {
 public:
  explicit Compass(engine::Object& object);

 private:
  void LateUpdate(float dt) override;
  /// Slides it to a bearing, in degrees to the right of the view, and fades it toward the ends.
  void Slide(engine::Element& element, float bearing) const;
  bool IsCrowdedOut(const Pin& pin) const;

  engine::Element& strip;
  std::vector<engine::Element*> points;  // evenly round the circle, from north
  std::vector<Pin> pins;
};

}  // namespace player
