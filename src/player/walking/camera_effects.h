#pragma once

#include "engine/core/curve.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

// The small motions that make the view feel carried by a body.
namespace player {

/// How far the head swings from its rest as the player steps.
class HeadBob {
 public:
  explicit HeadBob(const engine::DataNode& tuning);

  /// The direction factor makes the swing smaller for steps back and to the side.
  void ScrollHeadBob(bool running, float directionFactor, float dt);
  void ResetHeadBob() { m_scroll = {}, m_finalOffset = {}; }

  engine::Vec3 m_finalOffset;

 private:
  const engine::Curve xCurve, yCurve;  // one round each, from 0 to 1
  const engine::Vec2 amplitude, frequency;
  const float runAmplitudeMultiplier, runFrequencyMultiplier;
  engine::Vec2 m_scroll;
};

/// Widens the view for a run, and narrows it afterwards.
class CamerZoom {
 public:
  CamerZoom(engine::Camera& camera, const engine::DataNode& tuning);

  /// Starts from wherever the view is.
  void ChangeRunFOV(bool returning);
  void Advance(float dt);

 private:
  engine::Camera& m_cam;
  const float m_initFOV, runFOV;
  const float runTransitionDuration, runReturnTransitionDuration;
  const engine::Curve runCurve;
  float startFOV = 0;
  float percent = 1;
  bool isReturning = false;
};

/// Leans the camera into a step to the side.
class CameraSwaying {
 public:
  CameraSwaying(engine::Object& camera, const engine::DataNode& tuning);

  void SwayPlayer(float smoothXInput, float rawXInput, float dt);

 private:
  engine::Object& m_camTransform;
  const float swayAmount, swaySpeed, returnSpeed, changeDirectionMultiplier;
  const engine::Curve swayCurve;
  float _scrollSpeed = 0;  // from -1 to 1
  float m_xAmountPreviousFrame = 0;
  bool m_diffrentDirection = false;
};

/// Lets its object's angles drift slowly, so that the view is never quite still.
class CameraBreathing : public engine::Component {
 public:
  CameraBreathing(engine::Object& object, const engine::DataNode& tuning);

 private:
  void LateUpdate(float dt) override;

  const engine::Vec3 amplitude;  // degrees about each axis
  const float frequency;
  float m_noiseOffset;
};

}  // namespace player
