#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "games/zifa/globals.h"

namespace engine {
class Animator;
}  // namespace engine

namespace games::zifa {

class Ball;
class InGame;
class InputManager;
class StateBehaviour;
class Team;

/// A footballer. His animator's states move him (see the behaviours below); the clips call `OnPass`,
/// `OnShoot`, `ThrowSide` and `CornerGKSequence` at their moments. He is put where he goes, and only ever
/// turns about the vertical.
class Player : public engine::Component, public engine::ContactListener {
 public:
  enum class TypePlayer { GOALKEEPER, DEFENDER, MIDDLER, ATTACKER };

  /// A ball lower than this in his own frame is taken (or caught).
  static constexpr float kReachHeight = 0.35f;
  /// A ball farther than this from his feet is not touching him, whatever contact was last reported.
  static constexpr float kTouchReach = 2.5f;

  Player(engine::Object& object, InGame& inGame, Ball& ball, TypePlayer type);
  Player(const Player&) = delete;
  ~Player() override;

  /// 1: the kick; 2: the end of the pass.
  void OnPass(int indexAction);
  /// 1: the kick; 2: the end of the shot.
  void OnShoot(int indexAction);
  /// Lets the ball go from the hands at a throw-in.
  void ThrowSide();
  /// The phase of a corner kick: 1 the run-up, 2 the kick.
  virtual void CornerGKSequence(int indexDirection) { dirCorner = indexDirection; }
  /// Whether one of them stands ahead of him.
  bool NoOneInFront(const std::vector<Player*>& teamPlayers) const;

  bool IsOwner() const;
  bool IsActive() const;
  bool IsHumanTeam() const;
  /// Back where he started, at rest: a new match.
  virtual void ResetForMatch();
  /// Turns to look at a point at his own height.
  void FaceTowards(engine::Vec3 point);
  void Advance(float distance) { object.SetPosition(object.Position() + object.Forward() * distance); }
  /// The speed factor from stamina.
  float Fitness() const;

  static inline Player* kickOffer = nullptr;
  engine::Vec3 actualVelocityPlayer{0};
  Ball& ball;
  engine::Object* hand_bone = nullptr;
  InGame& inGame;
  float Speed = 1;
  float stamina = Globals::STAMINA_DIVIDER;
  TypePlayer type = TypePlayer::DEFENDER;
  engine::Vec3 resetPosition{0};
  bool canReleaseBall = true;
  engine::Vec3 initialPosition{0};
  bool temporallyUnselectable = true;
  float timeToBeSelectable = 1;
  InputManager* inputManager = nullptr;
  Team* team = nullptr;
  engine::Vec3 oldVelocityPlayer{0};
  bool moveAutomatic = false;
  int dirCorner = 0;
  engine::Animator& animator;
  float rotationSpeed = 0;
  float timeToPass = Globals::periodToPass;
  float timeToRemove = Globals::periodToRemove;
  engine::Collider* capsuleCollider = nullptr;
  bool go_origin = false;
  float posYfloor = 0;

 protected:
  void Start() override;
  virtual void StartPlayer();
  /// What each state of his animator does, and what its clips' events call.
  virtual void BindStates();
  /// Every physics step while the ball touches him.
  virtual void TouchBall();
  void Update(float dt) override;
  void FixedUpdate(float dt) override;
  void LateUpdate(float dt) override;
  void OnContactBegin(engine::Object& other) override;
  void OnContactEnd(engine::Object& other) override;
  void OnHide() override { touchingBall = false; }

  /// Gives a state of his animator what it does.
  void Behave(std::string_view state, std::unique_ptr<StateBehaviour> behaviour);

  engine::Quat startRotation{1, 0, 0, 0};

 private:
  bool touchingBall = false;
  engine::Pending throwing;
  std::vector<std::unique_ptr<StateBehaviour>> behaviours;
};

/// The keeper: he catches low balls, dives at shots and throws or kicks the ball out. He never carries it.
class GoalKeeper : public Player {
 public:
  GoalKeeper(engine::Object& object, InGame& inGame, Ball& ball);

  /// The phase of a goal kick: -1 the step back, 1 the run-up, 2 the kick. It serves a corner that he takes
  /// himself too.
  void CornerGKSequence(int indexDirection) override { dirThrowOutFoot = dirCorner = indexDirection; }
  /// Throws the ball he holds.
  void ReleaseBall();
  void ResetForMatch() override;

  int dirThrowOutFoot = 0;
  bool stoleBall = false;

 protected:
  void StartPlayer() override;
  void BindStates() override;
  void TouchBall() override;
};

/// In front of a goal: a fast ball coming at the keeper makes him dive high to one side. Its tag says which.
class GoalKeeperJump : public engine::Component, public engine::ContactListener {
 public:
  GoalKeeperJump(engine::Object& object, GoalKeeper& goalKeeper)
      : Component(object), goalKeeper(goalKeeper) {}

  GoalKeeper& goalKeeper;

 protected:
  /// The dive that the ball calls for, or none.
  std::string_view Dive(const engine::Object& ball, std::string_view left, std::string_view right) const;

 private:
  void OnTriggerEnter(engine::Object& other) override;
};

/// The same, lower down: a low dive.
class GoalKeeperJump_Down : public GoalKeeperJump {
 public:
  using GoalKeeperJump::GoalKeeperJump;

 private:
  void OnTriggerEnter(engine::Object& other) override;
};

/// What a state of a footballer's animator does while it runs.
class StateBehaviour {
 public:
  explicit StateBehaviour(Player& player) : player(player) {}
  virtual ~StateBehaviour() = default;

  virtual void OnStateEnter() {}
  virtual void OnStateUpdate(float /*dt*/) {}
  virtual void OnStateExit() {}

 protected:
  Player& player;
};

}  // namespace games::zifa
