#pragma once

#include "engine/scene/object.h"

namespace player {

/// The developer's keys. P swaps between the player's view and the flying camera, O adds money to the card,
/// and L makes the player ready for bed and brings the flying camera to them.
class FreeCameraOpener : public engine::Component {
 public:
  /// The camera's object is shown while flying, and with it the look pad that is below it.
  FreeCameraOpener(engine::Object& object, engine::Object& flyCamera)
      : Component(object), flyCamera(flyCamera) {}

 private:
  void Update(float dt) override;
  void SetFlying(bool flying);

  engine::Object& flyCamera;
};

}  // namespace player
