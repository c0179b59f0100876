#pragma once

#include "engine/scene/object.h"

namespace player {

/// Shows the joystick, the look pad and the jump button, and lets the mouse steer, while the player can walk.
class WalkingControls : public engine::Component {
 public:
  using Component::Component;

 private:
  void LateUpdate(float dt) override;
  void OnHide() override;

  engine::Object& controls = Find("controls");
};

}  // namespace player
