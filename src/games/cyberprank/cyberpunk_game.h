#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "games/game_controls.h"

namespace engine {
class AudioSource;
class ComponentKinds;
class ParticleEffect;
class Text;
}  // namespace engine

namespace games {

class ArenaOpponent;
class ArenaPlayerInput;
class ManuelCameraRenderer;

/// The arena controller of the sword arena. One opponent at a time comes for the fighter; each one that falls
/// raises the wave and starts a break of 4 + 13 seconds, in which the portal heals, and then a new opponent,
/// drawn at random, comes. The arena starts over each time it is shown, and when the fighter has fallen. It
/// stands on the arena's root, over the fighter ("fighter"), the opponents ("opponent"), the energy bars
/// ("energyBar") and the portal's field effects ("field").
class CyberpunkGame : public engine::Component, public engine::Shared<CyberpunkGame> {
 public:
  static constexpr float kBreakStart = 4;
  static constexpr float kBreakRest = 13;

  /// The stick and the buttons, as the fighter reads them.
  struct Keys {
    explicit Keys(const GameControls& controls);

    GameControls::Axis Horizontal, Vertical, MouseX;
    GameControls::Button Jump, Crouch, Run, Swing;
  };

  CyberpunkGame(engine::Object& root, engine::Object& arena);

  void ResetGame();
  /// An opponent has fallen: the break.
  void GoNextWave();
  /// The field's colour, for a break or for a fight.
  void SetWave();

  /// Opponents that fell since the last reset.
  int wave = 0;
  /// A break is running.
  bool waveTime = false;
  std::vector<engine::ParticleEffect*> fieldParticles;
  engine::Color waveColor;
  engine::Color noWaveColor;
  std::vector<engine::Object*> allEnergybars;
  std::vector<ArenaPlayerInput*> thirdPersonController;
  std::vector<ArenaOpponent*> aiController;
  std::vector<engine::Object*> allAi;
  ManuelCameraRenderer* manualCameraRenderir = nullptr;
  engine::Text* waveTxt = nullptr;
  engine::Object* regenTimeObj = nullptr;

  /// What the fighter reads of the player: none while nobody has set them.
  std::optional<Keys> keys;
  /// Sounds that belong to the whole arena.
  engine::AudioSource& sounds;

 private:
  void OnShow() override;
  void Start() override;
  void Update(float dt) override;
  engine::Routine Break();
  void ShowRandomOpponent();
  void ShowEnergyBars();

  engine::Pending breaking;
  int shownWave = -1;
  bool mustReset = false;
};

/// Follows the fighter from behind and above, and turns about it as the look pad is stroked.
class CyberpunkFollowCamera : public engine::Component {
 public:
  /// Degrees for each unit that the look pad is stroked.
  static constexpr float kRotateSpeed = 0.25f;
  /// It looks at the fighter's chest.
  static constexpr float kLookHeight = 1.1f;
  /// How far from the arena's middle it may go: within the wall, which stands 11 m out.
  static constexpr float kRimRadius = 10.4f;

  CyberpunkFollowCamera(engine::Object& object, engine::Object& target, engine::Vec3 offset);

  engine::Vec3 offset;
  float rotateSpeed = kRotateSpeed;

 private:
  void LateUpdate(float dt) override;

  engine::Object& target;
  CyberpunkGame* game;
};

/// Lets models name the arena's pieces: `<arena-character>`, `<arena-player-input>`, `<arena-opponent>`,
/// `<cp-player>` and `<cp-sword>`.
void DefineCyberprankKinds(engine::ComponentKinds& kinds);

}  // namespace games
