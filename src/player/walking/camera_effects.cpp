/*
 * Four separate motions, each with its own state. The head bob only works out an offset for its
 * caller to apply, whereas zoom and sway write to the camera when they are stepped, and breathing
 * steps itself as a component. Sway and breathing each set a whole local rotation, so they need
 * different objects, or one would wipe out the other.
 */
#include "player/walking/camera_effects.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/camera.h"

namespace player {

using engine::DataNode;
using engine::Euler;
using engine::Lerp;
using engine::Noise;
using engine::Vec2;
using engine::Vec3;

HeadBob::HeadBob(const DataNode& tuning)
    : xCurve(tuning, "x-curve"),
      yCurve(tuning, "y-curve"),
      amplitude(tuning.Get<Vec2>("amplitude")),
      frequency(tuning.Get<Vec2>("frequency")),
      runAmplitudeMultiplier(tuning.Get<float>("run-amplitude")),
      runFrequencyMultiplier(tuning.Get<float>("run-frequency")) {}

void HeadBob::ScrollHeadBob(bool running, float directionFactor, float dt) {
  // A phase that wraps at 1: 0.95 and a step of 0.1 go on at 0.05, so the curves are read within
  // their one round.
  m_scroll = glm::fract(m_scroll + frequency * dt * (running ? runFrequencyMultiplier : 1));
  const Vec2 swing{xCurve.Evaluate(m_scroll.x), yCurve.Evaluate(m_scroll.y)};
  m_finalOffset = {swing * amplitude * directionFactor * (running ? runAmplitudeMultiplier : 1), 0};
}

CamerZoom::CamerZoom(engine::Camera& camera, const DataNode& tuning)
    : m_cam(camera),
      m_initFOV(camera.fieldOfView),
      runFOV(tuning.Get<float>("fov")),
      runTransitionDuration(tuning.Get<float>("widen-seconds")),
      runReturnTransitionDuration(tuning.Get<float>("narrow-seconds")),
      runCurve(tuning, "curve") {}

void CamerZoom::ChangeRunFOV(bool returning) {
  isReturning = returning;
  startFOV = m_cam.fieldOfView;
  // This is what sets `Advance` going, as `percent` rests at 1. A turn back half way still takes
  // its full duration.
  percent = 0;
}

void CamerZoom::Advance(float dt) {
  if (percent >= 1) return;
  // The last step may pass 1, as from 0.95 to 1.05, so the curve can be read slightly beyond its
  // end.
  percent += dt / (isReturning ? runReturnTransitionDuration : runTransitionDuration);
  m_cam.fieldOfView = Lerp(startFOV, isReturning ? m_initFOV : runFOV, runCurve.Evaluate(percent));
}

CameraSwaying::CameraSwaying(engine::Object& camera, const DataNode& tuning)
    : m_camTransform(camera),
      swayAmount(tuning.Get<float>("degrees")),
      swaySpeed(tuning.Get<float>("speed")),
      returnSpeed(tuning.Get<float>("return-speed")),
      changeDirectionMultiplier(tuning.Get<float>("change-direction")),
      swayCurve(tuning, "curve") {}

void CameraSwaying::SwayPlayer(float smoothXInput, float rawXInput, float dt) {
  if (rawXInput != 0) {
    // Two unlike nonzero inputs in a row, such as 1 and then -1, set the flag, and it holds for
    // the rest of the push.
    if (m_xAmountPreviousFrame != rawXInput && m_xAmountPreviousFrame != 0) m_diffrentDirection = true;
    _scrollSpeed += smoothXInput * swaySpeed * dt * (m_diffrentDirection ? changeDirectionMultiplier : 1);
  } else {
    // Cleared from the second idle frame on, since the first still finds the last push in
    // `m_xAmountPreviousFrame`. A gap of one frame between left and right therefore leaves the
    // flag as it was.
    if (m_xAmountPreviousFrame == 0) m_diffrentDirection = false;
    _scrollSpeed = Lerp(_scrollSpeed, 0.0f, returnSpeed * dt);
  }
  _scrollSpeed = std::clamp(_scrollSpeed, -1.0f, 1.0f);
  m_xAmountPreviousFrame = rawXInput;

  // The sign picks the side: where the curve gives 1 at both ends, the roll is `-swayAmount` at 1
  // and `swayAmount` at -1.
  const float roll = swayCurve.Evaluate(_scrollSpeed) * (_scrollSpeed < 0 ? swayAmount : -swayAmount);
  m_camTransform.SetLocalRotation(Euler({0, 0, roll}));
}

CameraBreathing::CameraBreathing(engine::Object& object, const DataNode& tuning)
    : Component(object),
      amplitude(tuning.Get<Vec3>("degrees")),
      frequency(tuning.Get<float>("frequency")),
      m_noiseOffset(engine::RandomFloat(0, 32)) {}

void CameraBreathing::LateUpdate(float dt) {
  m_noiseOffset += frequency * dt;
  const Vec3 noise{Noise(m_noiseOffset, 0), Noise(m_noiseOffset, 1), Noise(m_noiseOffset, 2)};
  // Taking off a half centres the drift: for noise from 0 to 1, an amplitude of 2 gives -1 to 1
  // degree.
  object.SetLocalRotation(Euler((noise - 0.5f) * amplitude));
}

}  // namespace player
