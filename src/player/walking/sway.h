#pragma once

#include "engine/scene/object.h"

namespace player {

/// Lets a view object lag a little behind the look, as something held or a body in a seat does. Whoever owns
/// that view switches it on and off; each time it comes on it starts from where the object is.
class Sway : public engine::Component {
 public:
  using Component::Component;

  float amount = 0.055f;  // metres for a unit of look
  float maxAmount = 0.09f;

 private:
  static constexpr float smooth = 3;  // share of the way closed in a second

  void OnShow() override;
  void Update(float dt) override;

  engine::Vec3 def;    // where it rests
  engine::Quat euler;  // how it rests
};

}  // namespace player
