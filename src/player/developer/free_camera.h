#pragma once

#include "engine/scene/object.h"

namespace player {

/// Flies its object: a drag turns it, the walking keys move it, Q and E lift and lower it, Shift hurries it
/// and Control slows it. Keypad 9 holds it still.
class FreeCamera : public engine::Component {
 public:
  using Component::Component;

 private:
  void OnShow() override;
  void Update(float dt) override;
  void Fly(float dt);

  bool freezed = false;
  float rotationX = 0;  // the yaw
  float rotationY = 0;  // upward
};

}  // namespace player
