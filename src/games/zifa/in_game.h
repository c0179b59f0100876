#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "games/zifa/player.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace games {
class ManuelCameraRenderer;
}  // namespace games

namespace games::zifa {

class Ball;
class InputManager;
class ScorerTimeHUD;
class Team;

/// The football match: kick-offs, goals, throw-ins, corners, goal kicks, the two halves and full time. It
/// stands on the object whose right and forward axes the stick steers along.
class InGame : public engine::Component {
 public:
  enum class InGameState {
    PLAYING,
    PREPARE_TO_KICK_OFF,
    KICK_OFF,
    GOAL,
    THROW_IN,
    THROW_IN_CHASING,
    THROW_IN_DONE,
    CORNER,
    CORNER_CHASING,
    CORNER_DONE,
    GOAL_KICK,
  };

  /// The clock shows this at half-time, and a minute more than this at full time.
  static constexpr int kHalfMinutes = 45;

  using Component::Component;

  /// After full time: everyone back where the match began, no goals, no time played, the local team to kick
  /// off.
  void NewMatch();
  /// A blast for the ball out of play, two for half-time, three long ones for full time.
  void Whistle(int blasts) const;
  /// The crowd's roar at a goal.
  void Cheer() const;
  /// A boot on the ball, louder for a shot.
  void Kick(float volume) const;

  /// The restarts that the player's side takes when the Pass button is pressed.
  enum class SetPiece { none, kickOff, throwIn, corner };
  /// The one that waits for the Pass button now, if any.
  SetPiece WaitingForPass() const;

  Ball* ball = nullptr;
  engine::Object* center = nullptr;
  engine::Object* cornerSource = nullptr;
  engine::Object* cornerTrigger = nullptr;
  engine::Object* goal_kick = nullptr;
  engine::Vec3 target_throw_in{0};
  InputManager* inputManager = nullptr;
  Player* lastTouched = nullptr;
  Player* passed = nullptr;
  Player* passed_oponent = nullptr;
  Player* passer = nullptr;
  Player* passer_oponent = nullptr;
  engine::Vec3 positionSide{0};
  ScorerTimeHUD* scorerTime = nullptr;
  int scoreVisiting = 0;
  int scoreLocal = 0;
  InGameState state = InGameState::PREPARE_TO_KICK_OFF;
  Team* team1 = nullptr;
  Team* team2 = nullptr;
  float timeToChangeState = 0;
  ManuelCameraRenderer* manualCameraRenderir = nullptr;
  float timeToKickOff = Globals::perdiodToKickOff;
  float timeToThrowCPU = Globals::perdiodToThrowCPU;
  Player* whoLastTouched = nullptr;
  Player* candidateToThrowIn = nullptr;
  int firstHalf = 0;
  GoalKeeper* goalKeeperToAct = nullptr;
  bool scoredbylocal = false;
  bool scoredbyvisiting = true;
  /// The match is over: its window shows the final score, and nothing moves until a new one begins.
  bool fullTime = false;
  /// The referee's whistle and the crowd: sources without a range, of the computer.
  engine::AudioSource* whistle = nullptr;
  engine::AudioSource* crowd = nullptr;
  engine::AudioSource* kicks = nullptr;

 private:
  void Start() override;
  void Update(float dt) override;

  void Playing();
  void PrepareToKickOff();
  void GoalPause(float dt);
  void ThrowIn();
  void ThrowInChasing(float dt);
  void Corner();
  void CornerChasing(float dt);
  void GoalKick();
  void FullTime();

  /// Every player of the local team, then of the visiting one.
  template <class Visit>
  void ForEachPlayer(Visit&& visit) const;
  void PlayAll(std::string_view animatorState) const;
  Player* SearchPlayerNearBall(const std::vector<Player*>& arrayPlayers) const;
  void PutPlayersInCornerArea(const std::vector<Player*>& arrayPlayers, Player::TypePlayer type) const;
  void PlaceAtOwnHeight(Player& player, engine::Vec3 at) const;
  void FacePoint(Player& player, engine::Vec3 point) const;
  bool IsHuman(const Player* player) const;

  bool started = false;
  const engine::Sound whistleOnce{"zifaWhistle"}, whistleHalf{"zifaWhistleHalf"},
      whistleEnd{"zifaWhistleEnd"};
  const engine::Sound cheer{"zifaGoalCheer"}, kick{"zifaKick"};
};

/// Inside a goal: the ball that comes in scores for the other side, whatever is happening.
class Goal : public engine::Component, public engine::ContactListener {
 public:
  Goal(engine::Object& object, InGame& inGame, GoalKeeper& goalKeeper)
      : Component(object), goalKeeper(goalKeeper), inGame(inGame) {}

  GoalKeeper& goalKeeper;
  InGame& inGame;

 private:
  void OnTriggerEnter(engine::Object& other) override;
};

/// Along a touch line: the ball that crosses it in play is thrown in; a player who runs into it turns back.
class Side : public engine::Component, public engine::ContactListener {
 public:
  Side(engine::Object& object, InGame& inGame, Ball& ball) : Component(object), ball(ball), inGame(inGame) {}

  Ball& ball;
  InGame& inGame;

 private:
  void OnTriggerEnter(engine::Object& other) override;
};

/// Behind a goal line: the ball that crosses it in play gives a corner or a goal kick. Its tag says which:
/// the visiting keeper's tag means a corner.
class Corner : public engine::Component, public engine::ContactListener {
 public:
  Corner(engine::Object& object, InGame& inGame, Ball& ball, GoalKeeper& goalKeeper)
      : Component(object), ball(ball), goalKeeper(goalKeeper), inGame(inGame) {}

  Ball& ball;
  /// Where players gather for a corner: an object with a box collider.
  engine::Object* correspondingArea = nullptr;
  engine::Object* downPosition = nullptr;
  engine::Object* upPosition = nullptr;
  GoalKeeper& goalKeeper;
  InGame& inGame;
  engine::Object* point_goalkick = nullptr;

 private:
  void OnTriggerEnter(engine::Object& other) override;
};

}  // namespace games::zifa
