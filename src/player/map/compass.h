#pragma once

#include <vector>

#include "engine/core/last_value.h"
#include "player/map/marker.h"

namespace player {

/// The strip at the top of the screen, along which the winds and the marked places slide as the view turns.
/// The places hang in a band of their own under the winds: where two would cover each other, the farther one
/// drops to a second lane, and one that finds no room fades out until the view turns.
class Compass : public engine::Component {
 public:
  explicit Compass(engine::Object& object);

 private:
  void LateUpdate(float dt) override;
  /// Where along the strip a bearing, in degrees to the right of the view, lies, and how far it has faded
  /// toward the ends.
  struct Slid {
    float x = 0, opacity = 0;
  };
  Slid Slide(float bearing) const;
  /// Gives each pin that shows a lane, nearest places first, and then a distance where it has room.
  void Lay();

  struct Laid {
    Pin* pin;
    engine::Rect disc;
  };

  engine::Element& strip;
  std::vector<engine::Element*> points;           // evenly round the circle, from north
  engine::LastValue<engine::Vec2> pointsLaidFor;  // the heading and the strip's width
  std::vector<Pin> pins;
  std::vector<float> metres;  // to each pin's place
  std::vector<Slid> slid;     // of each pin, this frame
  // Kept from frame to frame, so that laying the pins out takes no memory.
  std::vector<Pin*> shown;
  std::vector<Laid> laid;
  std::vector<engine::Rect> taken;
};

}  // namespace player
