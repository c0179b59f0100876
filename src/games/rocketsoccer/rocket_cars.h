#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "games/game_controls.h"

namespace engine {
class AudioSource;
class Body;
class ComponentKinds;
class DataNode;
class Wheel;
}  // namespace engine

namespace games {

/// A car of the car-ball game: a body on four wheels, Bullet's ray-cast vehicle, driven by its front wheels.
/// Each fixed step the front wheels pull with `motorForce` times the throttle and steer by
/// `maxSteeringAngle` times the steering, and all four hold with `breakForce` while it brakes. The tyres
/// are drawn where the road puts them. The player's car and the bot's share this.
class RocketCar : public engine::Component {
 public:
  /// The order of its wheels and their tyres.
  enum WheelPlace { frontLeft, frontRight, rearLeft, rearRight };

  /// On the car's body, whose wheels are "wheelFrontLeft" to "wheelRearRight", each with its tyre as its
  /// first child. In data: `motor-force`, `break-force`, `max-steering-angle` and `jump-force`.
  RocketCar(engine::Object& object, const engine::DataNode& node);

  /// Kilometres an hour.
  float Speed() const;
  /// Up with `jumpForce` x 100 for one step, unless a jump is not allowed yet; allowed again after
  /// `coolDown` seconds.
  bool Jump(float coolDown);
  void openjumpable() { jumpable = true; }
  /// Back in its start pose, at the speed it had.
  void PlaceAt(const engine::Pose& pose);

  /// Steering and throttle, from -1 to 1.
  float horizontalInput = 0;
  float verticalInput = 0;
  /// Degrees, to the right.
  float currentSteerAngle = 0;
  float currentBreakForce = 0;
  bool isBreaking = false;
  engine::Body& rb;
  const float jumpForce;
  const float motorForce;
  const float breakForce;
  const float maxSteeringAngle;
  std::array<engine::Wheel*, 4> wheels{};
  std::array<engine::Object*, 4> wheelModels{};
  bool jumpable = true;

 protected:
  void OnShow() override;
  void FixedUpdate(float dt) override;
  void LateUpdate(float dt) override;

  /// Before the wheels take the step: what drives it.
  virtual void ReadInput() {}
  /// After them.
  virtual void AfterWheels() {}

 private:
  engine::AudioSource& engine;
  engine::AudioSource& sounds;
  engine::Pending jumpCoolDown;
};

/// The player's car: the stick steers and drives it, Brake holds it, Jump throws it up at most once a
/// second, and Right puts it back on its wheels. In data: `<car-controller motor-force="…" …/>`.
class CarController : public RocketCar {
 public:
  static constexpr float kJumpCoolDown = 1;

  /// The stick and the buttons, as the car reads them.
  struct Keys {
    explicit Keys(const GameControls& controls);

    GameControls::Axis Horizontal, Vertical;
    GameControls::Button Brake, Jump, Right;
  };

  using RocketCar::RocketCar;

  /// Sets its roll to 0, keeping its pitch and heading.
  void RightTheCar();

  /// None while nobody has set them: a car outside its window.
  std::optional<Keys> keys;

 private:
  void Update(float dt) override;
  void ReadInput() override;
};

/// The front of the bot's car: whether something is in its way. It counts what is there, so that the ball
/// rolling off does not clear a wall that is still ahead.
class BotStuckControl : public engine::Component, public engine::ContactListener {
 public:
  using Component::Component;

  bool stuck = false;

 private:
  void OnTriggerEnter(engine::Object&) override { stuck = ++inside > 0; }
  void OnTriggerExit(engine::Object&) override { stuck = --inside > 0; }

  int inside = 0;
};

enum class CarEnums { FollowBall = 0 };

/// The bot's car: it chases the ball, steering by which of three points about it the ball is nearest,
/// backs out when it is stuck until its front is clear, jumps at a ball straight ahead at most every 10
/// seconds, and gets back on its wheels when it lies still on its side. In data: `<bot-car-controller
/// ball="ball" …/>`, with the markers "leftPos", "midPos" and "rightPos" and the trigger "botstuckControl"
/// below it.
class BotCarController : public RocketCar {
 public:
  static constexpr float kJumpCoolDown = 10;
  /// Km/h, at which it counts as standing.
  static constexpr float kStandingSpeed = 3;
  /// Metres within which it stops pushing.
  static constexpr float kAtBall = 1;
  /// Metres beyond which it jumps at the ball.
  static constexpr float kJumpReach = 3;
  /// Degrees of roll up to which it gets back on its wheels; one on its roof stays.
  static constexpr float kUprightRoll = 150;

  BotCarController(engine::Object& object, const engine::DataNode& node);

  /// "left", "mid" or "right": the marker that the ball is nearest.
  static std::string_view BallSide(float left, float mid, float right);

  CarEnums carEnum = CarEnums::FollowBall;
  engine::Object& leftPos = Find("leftPos");
  engine::Object& midPos = Find("midPos");
  engine::Object& rightPos = Find("rightPos");
  engine::Ref<engine::Object> ball;
  float ballDistance = 0;
  std::string_view ballStatus = "mid";
  BotStuckControl& botstuckControl;
  float botSpeed = 0;
  float localEulerValueZ = 0;
  /// It stood stuck, and backs away until its front is clear.
  bool backingOut = false;

 private:
  void Start() override;
  void Update(float dt) override;
  void AfterWheels() override;

  const std::string ballName;
};

/// Lets models name the car-ball game's pieces: `<car-controller>`, `<bot-car-controller>`,
/// `<bot-stuck-control>`, `<rocket-ball>`, `<rocket-ball-check>` and `<car-camera-follow>`.
void DefineRocketSoccerKinds(engine::ComponentKinds& kinds);

}  // namespace games
