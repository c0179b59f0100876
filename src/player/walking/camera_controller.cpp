/*
 * Input moves a desired yaw and pitch, and in each late update the shown angles close part of the
 * gap. The zoom is advanced here too, while the sway is only held here and is stepped by
 * `FirstPersonController`.
 */
#include "player/walking/camera_controller.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "player/walking/input_handler.h"

namespace player {

using engine::Camera;
using engine::Euler;
using engine::Lerp;
using engine::Vec2;

CameraController::CameraController(engine::Object& object, const engine::DataNode& tuning)
    : Component(object),
      cameraZoom(*object.GetBelow<Camera>(), tuning.Child("run-view")),
      cameraSway(object.GetBelow<Camera>()->object, tuning.Child("sway")),
      camInputData(object.GetAbove<InputHandler>()->cameraInputData),
      sensitivity(tuning.Get<Vec2>("sensitivity")),
      smoothAmount(tuning.Get<Vec2>("smoothing")),
      lookAngleMinMax(tuning.Get<Vec2>("pitch-range")) {}

void CameraController::SetAngles(Vec2 pitchAndYaw) {
  // Shown and desired angles are set together, so no smoothing is left to drag the view away
  // again.
  m_pitch = m_desiredPitch = std::clamp(pitchAndYaw.x, lookAngleMinMax.x, lookAngleMinMax.y);
  m_yaw = m_desiredYaw = pitchAndYaw.y;
  ApplyAngles();
}

void CameraController::LateUpdate(float dt) {
  const Vec2 turn = camInputData.m_inputVector * sensitivity * dt * sensSettings;
  m_desiredYaw += turn.x;
  // The desired pitch itself is held in range, so a stroke past the limit stores up nothing that
  // must be undone before the view turns back.
  m_desiredPitch = std::clamp(m_desiredPitch - turn.y, lookAngleMinMax.x, lookAngleMinMax.y);
  m_yaw = Lerp(m_yaw, m_desiredYaw, smoothAmount.x * dt);
  m_pitch = Lerp(m_pitch, m_desiredPitch, smoothAmount.y * dt);
  ApplyAngles();
  cameraZoom.Advance(dt);
}

void CameraController::ApplyAngles() {
  object.SetRotation(Euler({0, m_yaw, 0}));
  m_pitchTranform.SetLocalRotation(Euler({m_pitch, 0, 0}));
}

}  // namespace player
