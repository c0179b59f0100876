#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/store/key.h"
#include "games/darksuls/levels.h"
#include "games/game_controls.h"
#include "games/game_page.h"

namespace engine {
class AudioSource;
class Body2D;
class MeshRenderer;
class Text;
}  // namespace engine

namespace games {

/// The level to go on with: 0 for a new game, the next one after each level that is finished.
inline constexpr engine::Key<int> kDarkSulsLevel{"darksoulslevel"};

/// The cells of an enemy's path. It is never drawn.
class PathTileMap : public engine::Component {
 public:
  PathTileMap(engine::Object& object, const DarkSulsPath& path) : Component(object), path(path) {}

  const DarkSulsPath& path;
};

/// Runs along its path's cells, one cell every `unitDuration` seconds, turning where the path turns. Its
/// touch destroys the player.
class enemy : public engine::Component {
 public:
  enemy(engine::Object& object, MoveDirection startDirection, float unitDuration);

  MoveDirection startDirection = MoveDirection::moveUp;
  float unitDuration = 0.5f;
  PathTileMap* tilemap = nullptr;
  Cell currPos{};
  MoveDirection curr_dir = MoveDirection::moveUp;
  MoveDirection prev_dir = MoveDirection::moveUp;

 private:
  void Start() override;
  void Update(float dt) override;

  std::optional<PathWalk> walk;
  float depth = 0;  // its own z, which it keeps
};

/// The player's square: it takes every coin, then the goal; an enemy's touch ends the try.
class playerControl : public engine::Component, public engine::ContactListener {
 public:
  playerControl(engine::Object& object, const GameControls& controls, engine::Template explosion,
                engine::Template explosion_coin, engine::MeshRenderer* goal);

  float maxSpeed = 1.6f;
  int remaining_number_of_coins = 0;
  int total_number_of_coins = 0;
  engine::Template explosion;
  engine::Template explosion_coin;
  bool enterGoal = false;
  float horizontal = 0;
  float vertical = 0;

  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;

 private:
  void Start() override;
  void Update(float dt) override;
  void CountCoins();
  void ShowCoins();
  class DarkSuls& Controller() const;

  GameControls::Axis horizontalAxis;
  GameControls::Axis verticalAxis;
  engine::MeshRenderer* goal;
  engine::Body2D& body;
  /// The coins have been counted: until then the goal stays shut.
  bool counted = false;
  /// The level is being left, through the goal or by an enemy: nothing else can happen to it.
  bool isDone = false;
};

/// The level's camera: it follows the player, a little ahead of the way the player last went.
class CameraMove : public engine::Component {
 public:
  using Component::Component;

  float damping = 1.5f;
  Vec2 offset{2, 1};
  engine::Ref<engine::Object> _target;
  bool faceLeft = false;
  int lastX = 0;
  float dynamicSpeed = 0;

 private:
  void FixedUpdate(float dt) override;
};

/// A coin's slow turn; with a pause it rests for 3 seconds after every 10.
class coin : public engine::Component {
 public:
  using Component::Component;

  static constexpr float kDegreesPerSecond = 16;
  float pause = 0;

 private:
  void Update(float dt) override;

  float turning = 0;
  float resting = 0;
};

/// Takes an effect away 2 seconds after it has started.
class ImpossibleGameDestoryFunc : public engine::Component {
 public:
  using Component::Component;

 private:
  void Start() override;
};

/// The tile puzzle: 31 levels, each opened as a copy under this object, which is the game's root.
class DarkSuls : public engine::Component {
 public:
  static constexpr int kLevelCount = kDarkSulsLevelCount;

  /// `levelData` has been read and checked; `coinTxt` and `levelTxt` lie over the picture, in `hud`, which
  /// shows while a level is open.
  DarkSuls(engine::Object& object, const std::vector<DarkSulsLevel>& levelData, const GameControls& controls,
           engine::Text& coinTxt, engine::Text& levelTxt, engine::Object& hud);

  void StartNewGame();
  void LoadMyLevel();
  void OpenLevel(int levelNumber);
  void CloseLevel();
  void RetryLevel();
  void LevelCompleted();

  std::vector<engine::Template> levels;
  std::vector<engine::Ref<engine::Object>> instateadlevels;
  int currentLevelNumber = 0;
  engine::Text& coinTxt;
  engine::Text& levelTxt;

 private:
  engine::Object& hud;
  engine::AudioSource& sound;
};

/// The tile puzzle's window: a new game from the first level, or, once a level has been reached, going on
/// from it.
class DarkSulsPage : public GamePage {
 public:
  DarkSulsPage(engine::Object& window, DarkSuls& darkSuls);

  void StartNewGameButton() override;
  void LoadNewGameButton();

  DarkSuls& darkSuls;
  std::string gameStatus;

 private:
  void OnLoaded() override;
  void OnQuit() override;
  void LateUpdate(float dt) override;

  engine::Object& loadButton = Find("LoadNewGameButton");
};

}  // namespace games
