#pragma once

#include "engine/core/curve.h"
#include "engine/scene/object.h"
#include "player/walking/camera_effects.h"

namespace engine {
class CharacterController;
}

namespace player {

class CameraController;
struct MovementInputData;

/// How the player moves. Speeds are in metres a second, and smoothing rates in shares of the gap a second.
struct WalkTuning {
  explicit WalkTuning(const engine::DataNode& walk);

  float walkSpeed, runSpeed, moveBackwardsSpeedPercent, moveSideSpeedPercent, canRunThreshold;
  engine::Curve runTransitionCurve;
  float jumpSpeed, gravityMultiplier, stickToGroundForce;
  float lowLandAmount, highLandAmount, landTimer, landDuration;
  engine::Curve landCurve;
  engine::LayerMask groundLayer, obstacleLayers;
  float rayLength, raySphereRadius, rayObstacleLength, rayObstacleSphereRadius;
  float smoothRotateSpeed, smoothInputSpeed, smoothVelocitySpeed, smoothFinalDirectionSpeed;
  float smoothHeadBobSpeed;
};

/// Walks, runs and jumps the player's body by the joystick, and moves the head to match.
class FirstPersonController : public engine::Component {
 public:
  FirstPersonController(engine::Object& object, const engine::DataNode& walk);

  /// Whether it is making for that very speed, which it is not when stepping straight back or sideways.
  bool IsWalking() const { return m_currentSpeed == tuning.walkSpeed; }
  bool IsRunning() const { return m_currentSpeed == tuning.runSpeed; }
  float InAirTimer() const { return m_inAirTimer; }

 private:
  void OnCreate() override { lastFooting = object.Position(); }
  void Update(float dt) override;
  void OnHide() override { m_currentSpeed = 0; }

  void TurnBody(float dt);
  void Probe();
  void Smooth(float dt);
  void Steer();
  void Fall(float dt);
  void StayInTheWorld();
  void HandleHeadBob(float dt);
  void HandleRunFOV();
  void InvokeLandingRoutine();
  engine::Routine LandingRoutine();

  bool CanRun() const;
  bool WantsToRun() const;
  bool IsStepping() const;
  float DirectionFactor() const;
  engine::Vec3 FlattenVectorOnSlopes(engine::Vec3 vector) const;

  const WalkTuning tuning;
  const MovementInputData& movementInputData;
  engine::CharacterController& characterController;
  CameraController& cameraController;
  engine::Object& lookRig;
  const float m_initCamHeight = lookRig.LocalPosition().y;
  HeadBob m_headBob;

  engine::Vec2 m_smoothInputVector;
  engine::Vec3 m_finalMoveDir;
  engine::Vec3 m_smoothFinalMoveDir;
  engine::Vec3 m_finalMoveVector;  // the velocity
  float m_currentSpeed = 0;        // what the speed is making for
  float m_smoothCurrentSpeed = 0;

  engine::Vec3 groundNormal = engine::kUp;
  engine::Vec3 lastFooting;
  bool m_isGrounded = true;
  bool m_previouslyGrounded = true;
  bool m_hitWall = false;
  float m_inAirTimer = 0;
  bool m_duringRunAnimation = false;
  engine::Pending m_LandRoutine;
};

}  // namespace player
