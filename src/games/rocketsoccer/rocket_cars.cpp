#include "games/rocketsoccer/rocket_cars.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/data/data_node.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/scene/component_kinds.h"
#include "games/rocketsoccer/rocket_soccer.h"

namespace games {
namespace {

constexpr float kMetresASecondToKmh = 3.6f;
/// A jump pushes for one step, so the force is this many times the data's.
constexpr float kJumpScale = 100;
/// The engine's note rises from idle to this much higher at the top speed.
constexpr float kEnginePitchRise = 1.1f;
constexpr float kEngineTopSpeed = 90;  // km/h
constexpr float kEngineIdleVolume = 0.18f;
constexpr float kEngineFullVolume = 0.45f;
/// A roll within this of upright is upright: the car is not turned for nothing.
constexpr float kUpright = 0.5f;

constexpr const char* kWheelNames[] = {"wheelFrontLeft", "wheelFrontRight", "wheelRearLeft",
                                       "wheelRearRight"};

bool IsFront(int place) { return place == RocketCar::frontLeft || place == RocketCar::frontRight; }

float Positive(const engine::DataNode& node, std::string_view name, float fallback) {
  const float value = node.Get(name, fallback);
  if (!(value >= 0) || !std::isfinite(value)) node.Fail(name, "must be a number from 0 up");
  return value;
}

engine::Body& BodyOf(const engine::DataNode& node, engine::Object& object) {
  engine::Body* body = object.Get<engine::Body>();
  if (!body) node.Fail("needs a <body> before it");
  return *body;
}

engine::AudioSource& AddSource(engine::Object& car, std::string name) {
  auto& source = car.AddChild(std::move(name)).Add<engine::AudioSource>();
  source.group = "computer";
  return source;
}

/// Its roll, as its angles read back: from 0 to 360.
float RollOf(const engine::Object& object) { return engine::EulerAngles(object.Rotation()).z; }

/// The same pitch and heading, with no roll.
engine::Quat Upright(const engine::Object& object) {
  engine::Vec3 angles = engine::EulerAngles(object.Rotation());
  angles.z = 0;
  return engine::Euler(angles);
}

}  // namespace

// ---- Either car ---------------------------------------------------------------------------------------

RocketCar::RocketCar(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      rb(BodyOf(node, object)),
      jumpForce(Positive(node, "jump-force", 2000)),
      motorForce(Positive(node, "motor-force", 600)),
      breakForce(Positive(node, "break-force", 1500)),
      maxSteeringAngle(Positive(node, "max-steering-angle", 30)),
      engine(AddSource(object, "Engine")),
      sounds(AddSource(object, "CarSounds")) {
  for (int place = 0; place < 4; ++place) {
    engine::Object& wheel = Find(kWheelNames[place]);
    wheels[place] = &wheel.Require<engine::Wheel>();
    if (wheel.Children().empty())
      node.Fail(std::string(kWheelNames[place]) + " needs its tyre as its first child");
    wheelModels[place] = wheel.Children().front().get();
  }
  engine.sound = engine::Sound(node.Text("engine-sound", "rocketEngine"));
  engine.loop = true;
  engine.playsWhenShown = true;
  engine.volume = kEngineIdleVolume;
}

float RocketCar::Speed() const { return glm::length(rb.Velocity()) * kMetresASecondToKmh; }

bool RocketCar::Jump(float coolDown) {
  if (!jumpable) return false;
  jumpable = false;
  rb.AddForce(engine::kUp * (jumpForce * kJumpScale));
  sounds.PlayOneShot(engine::Sound("rocketJump"), 0.7f);
  jumpCoolDown.Cancel();
  jumpCoolDown = CallAfter(coolDown, &RocketCar::openjumpable);
  return true;
}

void RocketCar::PlaceAt(const engine::Pose& pose) { object.SetPose(pose); }

// A car that was put aside with a jump waiting may jump again as soon as it is back.
void RocketCar::OnShow() {
  jumpCoolDown.Cancel();
  jumpable = true;
}

void RocketCar::FixedUpdate(float) {
  ReadInput();
  currentBreakForce = isBreaking ? breakForce : 0;
  currentSteerAngle = maxSteeringAngle * horizontalInput;
  for (int place = 0; place < 4; ++place) {
    engine::Wheel& wheel = *wheels[place];
    wheel.brakeTorque = currentBreakForce;
    if (!IsFront(place)) continue;
    wheel.SetMotorTorque(motorForce * verticalInput);
    wheel.SetSteerAngle(currentSteerAngle);
  }
  if (verticalInput != 0) rb.WakeUp();
  AfterWheels();
}

void RocketCar::LateUpdate(float) {
  for (int place = 0; place < 4; ++place) wheelModels[place]->SetPose(wheels[place]->WorldPose());
  const float pace = std::min(Speed() / kEngineTopSpeed, 1.0f);
  engine.pitch = 1 + pace * kEnginePitchRise;
  engine.volume = kEngineIdleVolume + (kEngineFullVolume - kEngineIdleVolume) * std::abs(verticalInput);
}

// ---- The player's car ---------------------------------------------------------------------------------

CarController::Keys::Keys(const GameControls& controls)
    : Horizontal(controls.AxisNamed("Horizontal")),
      Vertical(controls.AxisNamed("Vertical")),
      Brake(controls.ButtonNamed("Brake")),
      Jump(controls.ButtonNamed("Jump")),
      Right(controls.ButtonNamed("Right")) {}

void CarController::ReadInput() {
  if (!keys) return;
  horizontalInput = std::clamp(keys->Horizontal.Value(), -1.0f, 1.0f);
  verticalInput = std::clamp(keys->Vertical.Value(), -1.0f, 1.0f);
  isBreaking = keys->Brake.Held();
}

void CarController::Update(float) {
  if (!keys) return;
  if (keys->Jump.Down()) Jump(kJumpCoolDown);
  if (keys->Right.Down()) RightTheCar();
}

void CarController::RightTheCar() {
  object.SetRotation(Upright(object));
  rb.WakeUp();
}

// ---- The bot's car ------------------------------------------------------------------------------------

BotCarController::BotCarController(engine::Object& object, const engine::DataNode& node)
    : RocketCar(object, node),
      botstuckControl(Find<BotStuckControl>("botstuckControl")),
      ballName(node.Text("ball", "ball")) {}

std::string_view BotCarController::BallSide(float left, float mid, float right) {
  if (left < right && left < mid) return "left";
  if (right < left && right < mid) return "right";
  return "mid";
}

// The ball is a sibling in the game's world, which the car finds once both stand.
void BotCarController::Start() {
  if (engine::Object* within = object.Parent()) ball = within->TryFind(ballName);
}

void BotCarController::AfterWheels() {
  const engine::Object* target = ball.Get();
  if (!target) return;
  const engine::Vec3 at = target->Position();
  ballStatus = BallSide(glm::distance(at, leftPos.Position()), glm::distance(at, midPos.Position()),
                        glm::distance(at, rightPos.Position()));
}

void BotCarController::Update(float) {
  botSpeed = Speed();
  const engine::Object* target = ball.Get();
  ballDistance = target ? glm::distance(object.Position(), target->Position()) : 0;
  const float roll = RollOf(object);
  localEulerValueZ = roll > 180 ? 360 - roll : roll;

  // On its side and standing, it is put back on its wheels; on its roof it stays.
  if (localEulerValueZ <= kUprightRoll && botSpeed <= kStandingSpeed && localEulerValueZ > kUpright) {
    object.SetRotation(Upright(object));
    rb.WakeUp();
  }
  if (carEnum != CarEnums::FollowBall || !target) return;

  // Once it has begun to back out it goes on until its front is clear, turning its nose toward the ball as it
  // goes; were it to drive on at the first speed it gained, it would butt the wall for ever.
  backingOut = botstuckControl.stuck && (backingOut || botSpeed <= kStandingSpeed);
  if (ballDistance <= kAtBall) {
    verticalInput = 0;
  } else {
    verticalInput = backingOut ? -1 : 1;
    const float toBall = ballStatus == "left" ? -1.0f : ballStatus == "right" ? 1.0f : 0.0f;
    horizontalInput = backingOut ? -toBall : toBall;
  }
  if (ballDistance > kJumpReach && ballStatus == "mid") Jump(kJumpCoolDown);
}

void DefineRocketSoccerKinds(engine::ComponentKinds& kinds) {
  kinds.Define<CarController>("car-controller");
  kinds.Define<BotCarController>("bot-car-controller");
  kinds.Define<BotStuckControl>("bot-stuck-control");
  kinds.Define<RocketBall>("rocket-ball");
  kinds.Define<RocketBallCheck>("rocket-ball-check");
  kinds.Define<CarCameraFollow>("car-camera-follow");
}

}  // namespace games
