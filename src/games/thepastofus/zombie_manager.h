#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "games/game_controls.h"

namespace engine {
class Camera;
class ComponentKinds;
class Text;
}  // namespace engine

namespace games {

/// A model of the game whose copies are put away when they are done, and taken out again, so that a game that
/// runs makes no new objects: rounds, zombies, pick-ups.
struct ReusedTemplate {
  explicit ReusedTemplate(std::string_view model);

  /// A copy that was put away below `parent`, or a new one.
  engine::Object& Copy(engine::Object& parent, const engine::Pose& pose) const;
  /// Puts that many copies away below `parent` before the game needs them.
  void Stock(engine::Object& parent, int count) const;

  engine::Template model;
  std::string name;
};

/// Takes a copy out of the game until it is used again.
inline void PutAway(engine::Object& copy) { copy.SetActive(false); }

/// Keeps the zombie shooter's running copy, and throws it away for a fresh one when a game ends. Everything
/// of a game lies below it: the survivor, the zombies, the pick-ups and the friendly gunner.
class ZombieManager : public engine::Component, public engine::Shared<ZombieManager> {
 public:
  /// How long the friendly gunner's end shows before the next game starts.
  static constexpr float kGameOverSeconds = 3;

  ZombieManager(engine::Object& object, engine::Template zombieGame)
      : Component(object), zombieGame(std::move(zombieGame)) {}

  /// Ends the running game, if there is one, and starts a fresh one.
  void GenerateZombieGenerator();
  /// The friendly gunner has died: the game stands still under its "GAME OVER", and is then replaced.
  void FriendlyDied();

  /// Whether the running game stands still.
  bool IsHalted() const { return halted; }
  /// Where the top right corner of the picture lies in the game: the bottom left is at minus that, since
  /// the camera looks at the middle of the yard.
  engine::Vec2 ViewCorner() const;

  engine::Template zombieGame;
  engine::Ref<engine::Object> oldZombieObj;

  /// The stick and the buttons, as the survivor reads them.
  struct Keys {
    explicit Keys(const GameControls& controls);

    GameControls::Axis Horizontal, Vertical;
    GameControls::Button Run, Gun1, Gun2, Fire, Help;
  };

  /// What the game reads of the player, and shows over its picture: none while nobody has set them.
  std::optional<Keys> keys;
  /// The game's camera, "pastofuscam".
  const engine::Camera* camera = nullptr;
  engine::Text* ammoTxt = nullptr;
  engine::Text* healthTxt = nullptr;
  engine::Text* scoreTxt = nullptr;
  engine::Object* friendlyDiedHud = nullptr;

 private:
  void Halt(bool value);

  bool halted = false;
  engine::Pending replacing;
};

/// Lets models name the zombie shooter's pieces: `<player-script>`, `<pastofus-bullet>`,
/// `<enemy-controller>`, `<enemy-generator>`, `<friendly-script>`, `<pastofus-barricade>`, `<pastofus-trap>`
/// and `<destroy-after>`.
void DefineThePastOfUsKinds(engine::ComponentKinds& kinds);

}  // namespace games
