/*
 * Eases the object towards a goal set against the look input.
 */
#include "player/walking/sway.h"

#include <algorithm>

#include "engine/input/input.h"

namespace player {

void Sway::OnShow() {
  def = object.LocalPosition();
  euler = object.LocalRotation();
}

void Sway::Update(float dt) {
  const auto lag = [this](std::string_view axis) {
    // With the default amounts, a look of 1 gives -0.055, and 2 is held at -0.09.
    return std::clamp(-engine::Axis(axis) * amount, -maxAmount, maxAmount);
  };
  const engine::Vec3 goal = def + engine::Vec3(lag(xAxis), lag(yAxis), 0);
  object.SetLocalPosition(engine::Lerp(object.LocalPosition(), goal, engine::Clamp01(dt * smooth)));
}

}  // namespace player
