#pragma once

#include <optional>
#include <vector>

#include "engine/core/last_value.h"
#include "engine/scene/object.h"
#include "games/game_controls.h"

namespace engine {
class Body;
class Camera;
class Text;
}  // namespace engine

namespace games::zifa {

class InGame;
class InputManager;
class Player;

/// One side. Its players are the team object's children, the keeper first. In play it chooses, every half
/// second, the player nearest the ball: the one the player steers, or the computer's chaser.
class Team : public engine::Component {
 public:
  Team(engine::Object& object, InGame& inGame, bool IsHuman)
      : Component(object), inGame(inGame), IsHuman(IsHuman) {}

  void ActivateNearestPlayer(float dt);

  engine::Object* goalTarget = nullptr;
  InGame& inGame;
  bool IsHuman = true;
  Team* otherTeam = nullptr;
  std::vector<Player*> players;
  Player* inputPlayer = nullptr;
  float timeToSelectAgain = 0;

 private:
  void Start() override;
  void Update(float dt) override;
};

/// The ball, which follows the player who carries it, and is left to the physics while loose.
class Ball : public engine::Component {
 public:
  explicit Ball(engine::Object& object);

  static inline Player* lastCandidatePlayer = nullptr;
  static inline Player* owner = nullptr;
  InputManager* inputManager = nullptr;
  engine::Body& RB;

 private:
  void Update(float dt) override;
};

/// The stick and the two buttons: Pass (held to pass, tackle or take a throw-in or corner) and Shoot (a shot
/// on release).
class InputManager : public engine::Component {
 public:
  InputManager(engine::Object& object, const GameControls& controls);

  /// The press of Pass that has just taken a kick-off, throw-in or corner does nothing more for the next half
  /// second: the man who is to receive the ball does not tackle at it.
  void TakePass();

  bool bPassButton = false;
  bool bShootButtonFinished = false;
  float fHorizontal = 0;
  float fVertical = 0;
  float timeShootButtonPressed = 0;
  bool bShootButton = false;

 private:
  void Update(float dt) override;

  GameControls::Axis horizontal, vertical;
  GameControls::Button pass, shoot;
  float passTakenFor = 0;
};

/// The score line: the local team's goals, then the visitors'.
class ScoreHUD : public engine::Component {
 public:
  ScoreHUD(engine::Object& object, const InGame& inGame, engine::Text& text)
      : Component(object), inGame(inGame), text(text) {}

  const InGame& inGame;
  engine::Text& text;

 private:
  void LateUpdate(float dt) override;

  engine::LastValue<int> shown;
};

/// The match clock, which counts only while the ball is in play.
class ScorerTimeHUD : public engine::Component {
 public:
  ScorerTimeHUD(engine::Object& object, const InGame& inGame, engine::Text& text)
      : Component(object), inGame(inGame), text(text) {}

  int minutes = 0;
  int seconds = 0;
  float timeMatch = 0;
  /// Match seconds to a second of play.
  float TRANSFORM_TIME = 1;
  const InGame& inGame;
  engine::Text& text;

 private:
  void Update(float dt) override;

  engine::LastValue<int> shown;
};

/// The ring under the player's footballer.
class Selector : public engine::Component {
 public:
  Selector(engine::Object& object, const Team& team) : Component(object), team(team) {}

  const Team& team;

 private:
  void Update(float dt) override;
};

/// Follows its target at the height it had above it, without turning. Near the ends of the pitch it stops
/// where the middle of its picture reaches `endLine` along z, and near the touch line below the picture where
/// its bottom reaches `sideLine` along x, so that neither the stands nor the grass beyond fill the picture.
class Camera_Game : public engine::Component {
 public:
  Camera_Game(engine::Object& object, const engine::Object& target) : Component(object), target(target) {}

  const engine::Object& target;
  float deltaY = 0;
  /// The camera whose picture is kept within `endLine` of the middle of the pitch; none keeps nothing.
  const engine::Camera* view = nullptr;
  float endLine = 0;
  float sideLine = 0;

 private:
  void Start() override;
  void LateUpdate(float dt) override;
};

}  // namespace games::zifa
