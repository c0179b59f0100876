#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "games/game_page.h"

namespace engine {
class AudioSource;
class Body;
class Camera;
class DataNode;
class Element;
class Text;
}  // namespace engine

namespace games {

class BotCarController;
class CarController;
class GameControls;
class ManuelCameraRenderer;

/// The car-ball match: the player's blue car against the bot's red one. A ball in the red gate scores for
/// blue, one in the blue gate for red; then the ball and both cars go back to their places. There is no
/// clock and no winner, and nothing of it is kept. It is the game's root, and finds the cars ("playerCar",
/// "botCar") and the ball ("ball") below it.
class RocketSoccer : public engine::Component {
 public:
  /// How long the goal's banner shows.
  static constexpr float kGoalSeconds = 2.2f;

  /// `bluePointTxt`, `redPointTxt` and `goalBanner` (with "blueGoal" and "redGoal") lie over the picture.
  RocketSoccer(engine::Object& object, const GameControls& controls, engine::Text& bluePointTxt,
               engine::Text& redPointTxt, engine::Object& goalBanner,
               ManuelCameraRenderer& manualCameraRenderir);

  /// Both cars back in their start poses and both scores 0; the ball stays where it is.
  void ResetAllRocketGame();
  /// Both cars back in their start poses, at the speed that they had.
  void ResetCars();
  void BlueTeamGoal() { ++blueTeamScore; }
  void RedTeamGoal() { ++redTeamScore; }
  /// The ball has gone into the gate of that tag, "redgate" or "bluegate": the other colour scores, and
  /// the ball and the cars are placed again.
  void Goal(std::string_view gate);

  int blueTeamScore = 0;
  int redTeamScore = 0;
  engine::Text& bluePointTxt;
  engine::Text& redPointTxt;
  CarController& playerCar;
  BotCarController& botRocketCar;
  const engine::Pose playerCarStartPos;
  const engine::Pose botCarStartPos;
  ManuelCameraRenderer& manualCameraRenderir;

 private:
  void Start() override;
  void Update(float dt) override;
  void ShowScore(engine::Text& text, int score, int& shown);

  engine::Object& goalBanner;
  engine::Object& blueGoal;
  engine::Object& redGoal;
  engine::AudioSource& horn;
  engine::Pending bannerHiding;
  int shownBlue = -1;
  int shownRed = -1;
};

/// The ball: a car that hits it sends it on its way at the car's speed, and it scores in a gate. In data:
/// `<rocket-ball contact-force="0.4"/>`, on a body whose collider is tagged "ball"; it starts at its
/// kick-off point.
class RocketBall : public engine::Component, public engine::ContactListener {
 public:
  RocketBall(engine::Object& object, const engine::DataNode& node);

  /// Still, at the kick-off point.
  void ResetBall();

  engine::Body& rb;
  /// How hard a car hits it: its speed is the car's, in metres a second, times this.
  const float contatactForce;
  const engine::Vec3 resetPos;
  RocketSoccer* rocketSoccer;  // none for a ball outside its game

 private:
  void OnContactBegin(engine::Object& other) override;
  void OnTriggerEnter(engine::Object& other) override;

  engine::AudioSource& sounds;
};

/// Catches a ball that has left the pitch, and puts it back at the kick-off point. In data:
/// `<rocket-ball-check/>`, on a solid or a trigger.
class RocketBallCheck : public engine::Component, public engine::ContactListener {
 public:
  using Component::Component;

 private:
  void OnContactBegin(engine::Object& other) override;
  void OnTriggerEnter(engine::Object& other) override { OnContactBegin(other); }
};

/// The camera behind the player's car. Each fixed step it moves toward its place behind and above the car,
/// which follows the car's heading but not its tumbles and stays within `bounds`, and turns to look just over
/// it. In data: `<car-camera-follow target="playerCar" offset="0 3 -7" translate-speed="6" rotation-speed="8"
/// bounds="16.8 9 26"/>`.
class CarCameraFollow : public engine::Component {
 public:
  CarCameraFollow(engine::Object& object, const engine::DataNode& node);

  /// Straight to its place, as at kick-off.
  void Snap();

  engine::Ref<engine::Object> target;
  const engine::Vec3 offset;
  const float translateSpeed;
  const float rotationSpeed;
  /// How high over the car's middle it looks.
  const float lookHeight;
  /// How far from the middle of the game it may go along each axis.
  const engine::Vec3 bounds;

 private:
  void Start() override;
  void FixedUpdate(float dt) override;
  engine::Vec3 Place() const;
  engine::Vec3 LookPoint() const;

  const std::string targetName;
};

/// The car-ball game's window: the match is reset when it has loaded and again as it is quit. The score
/// shows over the picture while the game does, and the picture takes the shape of the window.
class RocketSoccerPage : public GamePage {
 public:
  /// The picture is this many pixels high; its width follows the window.
  static constexpr int kPictureHeight = 720;

  RocketSoccerPage(engine::Object& window, RocketSoccer& rocketSoccer);

  RocketSoccer& rocketSoccer;

 private:
  void OnLoaded() override;
  void OnQuit() override;
  void LateUpdate(float dt) override;

  engine::Object& hud = Find("rocketHud");
};

}  // namespace games
