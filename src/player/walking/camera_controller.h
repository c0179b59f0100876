#pragma once

#include "engine/scene/object.h"
#include "player/walking/camera_effects.h"

namespace player {

struct CameraInputData;

/// Turns the look pad's strokes into a smooth yaw of its own object, the look rig, and a pitch of that one's
/// first child.
class CameraController : public engine::Component {
 public:
  CameraController(engine::Object& object, const engine::DataNode& tuning);

  /// The pitch (x, positive is down) and the yaw (y) that the view is settling on, in degrees.
  engine::Vec2 DesiredAngles() const { return {m_desiredPitch, m_desiredYaw}; }
  /// Turns the view at once.
  void SetAngles(engine::Vec2 pitchAndYaw);

  /// The player's own factor on the look pad's speed.
  float sensSettings = 1;
  CamerZoom cameraZoom;
  CameraSwaying cameraSway;

 private:
  void OnCreate() override { SetAngles({0, engine::EulerAngles(object.Rotation()).y}); }
  void LateUpdate(float dt) override;
  void ApplyAngles();

  const CameraInputData& camInputData;
  engine::Object& m_pitchTranform = *object.Children().front();
  const engine::Vec2 sensitivity;
  const engine::Vec2 smoothAmount;
  const engine::Vec2 lookAngleMinMax;

  float m_yaw = 0;
  float m_pitch = 0;
  float m_desiredYaw = 0;
  float m_desiredPitch = 0;
};

}  // namespace player
