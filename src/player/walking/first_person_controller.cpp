/*
 * Moves the player's body once a frame, in steps that feed one another through the fields. The
 * body turns towards the view, the probes look for floor and walls, the input is smoothed and
 * steered into a horizontal velocity, and `Fall` sets the vertical part before `Move` applies
 * both. `Smooth` runs before `Steer`, so it eases towards the direction and speed that were set in
 * the frame before. Bob, zoom, sway and landing move only the view, but the probes must run first,
 * as the stepping and landing tests read their results.
 */
#include "player/walking/first_person_controller.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "player/walking/camera_controller.h"
#include "player/walking/input_handler.h"

namespace player {
namespace {

using engine::DataNode;
using engine::kUp;
using engine::LayerMask;
using engine::Lerp;
using engine::Normalized;
using engine::Vec2;
using engine::Vec3;

constexpr float kBottomOfTheWorld = -15;

}  // namespace

WalkTuning::WalkTuning(const DataNode& walk) {
  const DataNode& speed = walk.Child("speed");
  walkSpeed = speed.Get<float>("walk");
  runSpeed = speed.Get<float>("run");
  moveBackwardsSpeedPercent = speed.Get<float>("backwards");
  moveSideSpeedPercent = speed.Get<float>("sideways");
  canRunThreshold = speed.Get<float>("run-alignment");
  runTransitionCurve = {speed, "run-curve"};

  const DataNode& jump = walk.Child("jump");
  jumpSpeed = jump.Get<float>("speed");
  gravityMultiplier = jump.Get<float>("gravity");
  stickToGroundForce = jump.Get<float>("stick-to-ground");

  const DataNode& landing = walk.Child("landing");
  lowLandAmount = landing.Get<float>("low");
  highLandAmount = landing.Get<float>("high");
  landTimer = landing.Get<float>("high-after");
  landDuration = landing.Get<float>("seconds");
  landCurve = {landing, "curve"};

  const DataNode& ground = walk.Child("ground-probe");
  groundLayer = LayerMask::Read(ground, "layers", LayerMask::All());
  rayLength = ground.Get<float>("reach");
  raySphereRadius = ground.Get<float>("radius");

  const DataNode& obstacle = walk.Child("obstacle-probe");
  obstacleLayers = LayerMask::Read(obstacle, "layers", LayerMask::All());
  rayObstacleLength = obstacle.Get<float>("reach");
  rayObstacleSphereRadius = obstacle.Get<float>("radius");

  const DataNode& smoothing = walk.Child("smoothing");
  smoothRotateSpeed = smoothing.Get<float>("turn");
  smoothInputSpeed = smoothing.Get<float>("input");
  smoothVelocitySpeed = smoothing.Get<float>("speed");
  smoothFinalDirectionSpeed = smoothing.Get<float>("direction");
  smoothHeadBobSpeed = smoothing.Get<float>("head-bob");
}

FirstPersonController::FirstPersonController(engine::Object& object, const DataNode& walk)
    : Component(object),
      tuning(walk),
      movementInputData(object.Require<InputHandler>().movementInputData),
      characterController(object.Require<engine::CharacterController>()),
      cameraController(Find<CameraController>("LookRig")),
      lookRig(cameraController.object),
      m_headBob(walk.Child("head-bob")) {}

void FirstPersonController::Update(float dt) {
  // Otherwise a jump pressed in a frame without time could still set the upward speed in `Fall`.
  if (dt == 0) return;
  TurnBody(dt);
  Probe();
  Smooth(dt);
  Steer();

  HandleHeadBob(dt);
  HandleRunFOV();
  cameraController.cameraSway.SwayPlayer(m_smoothInputVector.x, movementInputData.m_inputVector.x, dt);
  // A landing is the change from air to ground, so `m_previouslyGrounded` is updated only after
  // this. It also stands before `Fall`, which clears the air time that decides how deep the
  // landing goes.
  if (m_isGrounded && !m_previouslyGrounded) InvokeLandingRoutine();

  Fall(dt);
  characterController.Move(m_finalMoveVector * dt);
  m_previouslyGrounded = m_isGrounded;
  StayInTheWorld();
}

void FirstPersonController::TurnBody(float dt) {
  // The rig is put back, or whatever is aimed later in this frame would be off by the body's turn.
  const engine::Quat view = lookRig.Rotation();
  object.SetRotation(engine::Slerp(object.Rotation(), view, tuning.smoothRotateSpeed * dt));
  lookRig.SetRotation(view);
}

void FirstPersonController::Probe() {
  engine::Physics& physics = engine::Physics::Of(object);
  const Vec3 center = object.Position() + characterController.Center();
  // The cast starts at the body's centre, so the centre's height is added to make `rayLength`
  // count from the object's origin: 0.9 and 0.1 give 1.0.
  const float reach = characterController.Center().y + tuning.rayLength;
  const auto ground = physics.SphereCast({center, -kUp}, tuning.raySphereRadius, reach, tuning.groundLayer);
  // The ground is still in reach as a jump begins, which must not count as a landing.
  m_isGrounded = ground && m_finalMoveVector.y <= 0;
  // A miss keeps the last normal, which does no harm as it is read only while grounded.
  if (ground) groundNormal = ground->normal;

  const Vec3 ahead = Normalized(m_smoothFinalMoveDir);
  // Before the first step the smoothed direction is zero, and there is nowhere to cast.
  m_hitWall = movementInputData.HasInput() && ahead != Vec3(0) &&
              physics.SphereCast({center, ahead}, tuning.rayObstacleSphereRadius, tuning.rayObstacleLength,
                                 tuning.obstacleLayers);
}

void FirstPersonController::Smooth(float dt) {
  // Keeps a diagonal from being faster: (1, 1) becomes about (0.71, 0.71), of length 1 like a
  // straight step.
  const Vec2 direction = Normalized(movementInputData.m_inputVector);
  m_smoothInputVector = Lerp(m_smoothInputVector, direction, tuning.smoothInputSpeed * dt);
  m_smoothCurrentSpeed = Lerp(m_smoothCurrentSpeed, m_currentSpeed, tuning.smoothVelocitySpeed * dt);
  m_smoothFinalMoveDir = Lerp(m_smoothFinalMoveDir, m_finalMoveDir, tuning.smoothFinalDirectionSpeed * dt);
}

// Sets the targets for the next `Smooth`, but builds this frame's velocity from values already
// smoothed. That is why letting go of the stick slows the player down instead of stopping him
// dead.
void FirstPersonController::Steer() {
  m_finalMoveDir = FlattenVectorOnSlopes(object.Forward() * m_smoothInputVector.y +
                                         object.Right() * m_smoothInputVector.x);
  const float gait = WantsToRun() ? tuning.runSpeed : tuning.walkSpeed;
  m_currentSpeed = movementInputData.HasInput() ? gait * DirectionFactor() : 0;

  float speed = m_smoothCurrentSpeed;
  if (WantsToRun()) {
    // Reshapes the climb from walk to run. With speeds of 2 and 6 and a smoothed 3, `rise` is
    // 0.25; if the curve gives 0.1 there, the speed is 2.4.
    const float rise = engine::InverseLerp(tuning.walkSpeed, tuning.runSpeed, speed);
    speed = Lerp(tuning.walkSpeed, tuning.runSpeed, tuning.runTransitionCurve.Evaluate(rise));
  }
  // Only x and z are written, since y carries the speed of a fall or jump from frame to frame.
  m_finalMoveVector.x = m_smoothFinalMoveDir.x * speed;
  m_finalMoveVector.z = m_smoothFinalMoveDir.z * speed;
}

void FirstPersonController::Fall(float dt) {
  // The controller's own contact decides here, not the probe, which can find the floor while the
  // feet are still above it.
  if (!characterController.IsGrounded()) {
    m_inAirTimer += dt;
    m_finalMoveVector += engine::kGravity * tuning.gravityMultiplier * dt;
    return;
  }
  m_inAirTimer = 0;
  // The steady push down holds the body to the floor on slopes and steps, where it would otherwise
  // leave the ground for moments.
  m_finalMoveVector.y = movementInputData.m_jumpClicked ? tuning.jumpSpeed : -tuning.stickToGroundForce;
}

void FirstPersonController::StayInTheWorld() {
  // Both tests must agree, so that the start of a jump or a point just above the floor is not kept
  // as footing.
  if (m_isGrounded && characterController.IsGrounded()) lastFooting = object.Position();
  if (object.Position().y > kBottomOfTheWorld) return;
  object.SetPosition(lastFooting);
  // Without this the speed gathered in the fall would go on from the footing.
  m_finalMoveVector = m_smoothFinalMoveDir = {};
}

void FirstPersonController::HandleHeadBob(float dt) {
  if (IsStepping()) {
    m_headBob.ScrollHeadBob(WantsToRun(), DirectionFactor(), dt);
  } else {
    // Only the target goes back to rest; the easing below brings the head there without a jerk.
    m_headBob.ResetHeadBob();
  }
  const Vec3 target = kUp * m_initCamHeight + m_headBob.m_finalOffset;
  lookRig.SetLocalPosition(Lerp(lookRig.LocalPosition(), target, tuning.smoothHeadBobSpeed * dt));
}

void FirstPersonController::HandleRunFOV() {
  const MovementInputData& input = movementInputData;
  // The second case catches a run button already held when running becomes possible, as when the
  // player steps off from a stand. `m_duringRunAnimation` keeps that case from restarting the zoom
  // in every frame.
  if (IsStepping() && CanRun() && (input.m_runClicked || (input.m_isRunning && !m_duringRunAnimation))) {
    m_duringRunAnimation = true;
    cameraController.cameraZoom.ChangeRunFOV(false);
  }
  // A wall ends the widening even with the button held; once it is clear, the held button starts
  // it again.
  if (m_duringRunAnimation && (input.m_runReleased || !input.HasInput() || m_hitWall)) {
    m_duringRunAnimation = false;
    cameraController.cameraZoom.ChangeRunFOV(true);
  }
}

void FirstPersonController::InvokeLandingRoutine() {
  // Two dips at once would both write the rig's position.
  m_LandRoutine.Cancel();
  m_LandRoutine = StartRoutine(LandingRoutine());
}

// Shares the rig's position with `HandleHeadBob`, whose easing goes on towards the rest height
// once the dip is over, so nothing is put back here.
engine::Routine FirstPersonController::LandingRoutine() {
  const float amount = m_inAirTimer > tuning.landTimer ? tuning.highLandAmount : tuning.lowLandAmount;
  const Vec3 start = lookRig.LocalPosition();
  for (float percent = 0; percent < 1;) {
    // Added before the curve is read, so the last step falls at 1 or a little beyond and never
    // short of the end.
    percent += engine::Time::Instance->Delta() / tuning.landDuration;
    lookRig.SetLocalPosition(start + kUp * tuning.landCurve.Evaluate(percent) * amount);
    co_await NextFrame();
  }
}

bool FirstPersonController::CanRun() const {
  // Compares directions by the cosine between them: a threshold of 0.7, for instance, allows about
  // 45 degrees to either side of straight ahead.
  return glm::dot(Normalized(m_smoothFinalMoveDir), object.Forward()) >= tuning.canRunThreshold;
}

bool FirstPersonController::WantsToRun() const { return movementInputData.m_isRunning && CanRun(); }

bool FirstPersonController::IsStepping() const {
  return movementInputData.HasInput() && m_isGrounded && !m_hitWall;
}

float FirstPersonController::DirectionFactor() const {
  const Vec2 stick = movementInputData.m_inputVector;
  // Only the full value counts as backwards, so (0, -1) and (1, -1) do; (1, 0) is sideways, and
  // (1, 1) gets the whole speed.
  if (stick.y == -1) return tuning.moveBackwardsSpeedPercent;
  return stick.x != 0 && stick.y == 0 ? tuning.moveSideSpeedPercent : 1;
}

Vec3 FirstPersonController::FlattenVectorOnSlopes(Vec3 vector) const {
  // In the air the last floor's normal says nothing about the way ahead, so the direction stays
  // level.
  return m_isGrounded ? engine::ProjectOnPlane(vector, groundNormal) : vector;
}

}  // namespace player
