#pragma once

#include <string>

#include "engine/scene/object.h"

namespace player {

/// Lets a view object lag a little behind the look, as something held or a body in a seat does. Whoever owns
/// that view switches it on and off; each time it comes on it starts from where the object is. It follows the
/// walking player's look, or a game's own look axes.
class Sway : public engine::Component {
 public:
  explicit Sway(engine::Object& object, std::string xAxis = "Mouse X", std::string yAxis = "Mouse Y")
      : Component(object), xAxis(std::move(xAxis)), yAxis(std::move(yAxis)) {}

  float amount = 0.055f;  // metres for a unit of look
  float maxAmount = 0.09f;

 private:
  static constexpr float smooth = 3;  // share of the way closed in a second

  void OnShow() override;
  void Update(float dt) override;

  const std::string xAxis;
  const std::string yAxis;
  engine::Vec3 def;    // where it rests
  engine::Quat euler;  // how it rests
};

}  // namespace player
