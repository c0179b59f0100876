/*
 * Turns the light from its morning rotation by an angle that grows with time.
 */
#include "foundation/day/sun_settings.h"

namespace foundation {

using engine::Euler;

SunSettings::SunSettings(engine::Object& object, const engine::DataNode& tuning)
    : Component(object),
      lightStartPos(tuning.Get<engine::Vec3>("morning")),
      turnSpeed(tuning.Get<float>("speed")) {
  SetLightPosZero();
}

void SunSettings::SetLightPosZero() {
  turned = 0;
  object.SetLocalRotation(Euler(lightStartPos));
}

void SunSettings::Update(float dt) {
  turned += turnSpeed * dt;
  // Rebuilt from the morning rotation each frame, so rounding does not pile up in the rotation
  // itself. At speed 0.5, a minute gives 30 degrees.
  object.SetLocalRotation(Euler(lightStartPos) * Euler({turned, 0, 0}));
}

}  // namespace foundation
