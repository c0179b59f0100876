#pragma once

#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"

namespace foundation {

/// Carries the sun across the sky, at a pace that suits the clock's.
class SunSettings : public engine::Component, public engine::Shared<SunSettings> {
 public:
  SunSettings(engine::Object& object, const engine::DataNode& tuning);

  /// Puts it back where it stands in the morning.
  void SetLightPosZero();

 private:
  void Update(float dt) override;

  engine::Vec3 lightStartPos;  // Euler angles
  float turnSpeed;             // degrees a second
  double turned = 0;           // since the morning
};

}  // namespace foundation
