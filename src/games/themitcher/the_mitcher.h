#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
class ComponentKinds;
class Progress;
class Text;
}  // namespace engine

namespace games {

class GameControls;
class ManuelCameraRenderer;
class MitcherEnemy;
class MitcherPlayer;
class TheMitcher;

/// Keeps the sword game's scene: the hero, every enemy and every potion, which a reset puts back as they
/// began.
class MitcherManager : public engine::Component, public engine::Shared<MitcherManager> {
 public:
  using Component::Component;

  /// Gathers the hero, the enemies and the potions below it, once the scene is there.
  void Gather();
  void MitcherSceneReset();
  /// Bakes the ground that the enemies walk on, once the scene shows, so that no step of play waits for it.
  void BakeGround();

  MitcherPlayer* mitcherPlayer = nullptr;
  std::vector<MitcherEnemy*> allEnemies;
  std::vector<engine::Object*> allPotions;
  /// The window, which plays the game's sounds and shows its death panel.
  TheMitcher* theMitcher = nullptr;

 private:
  bool isGroundBaked = false;
};

/// The sword game's window: its title, a loading bar of its own that fills in 25 seconds, the hero's health
/// and the card balance over the picture, and the death panel with its paid revive.
class TheMitcher : public engine::Component {
 public:
  /// The counter fills by this much a second, and the game starts once it reaches `kLoaded`.
  static constexpr float kLoadingSpeed = 4;
  static constexpr float kLoaded = 100;
  static constexpr float kRevivePrice = 2;
  static constexpr float kSfxVolume = 0.7f;

  TheMitcher(engine::Object& window, engine::Object& gameArea, MitcherManager& manager,
             ManuelCameraRenderer& renderer);

  void StartMitcherGame();
  void QuitMitcherGame();
  void ReviveButton();
  /// The hero has fallen.
  void ShowDeath();

  void MitcherGetHitSfx();
  void EnemyHitSfx();
  void MitcherPotionSfx();
  void MitcherSwordSwooshSfx();

  float loadingCount = 0;

 private:
  void OnShow() override;
  void OnHide() override;
  void Update(float dt) override;
  void Loaded();

  engine::Object& gameArea;
  MitcherManager& manager;
  ManuelCameraRenderer& renderer;
  engine::Object& loadingPanel = Find("loadingPanel");
  engine::Progress& loadingSlider;
  engine::Object& black = Find("black");
  engine::Object& GameRawImage = Find("GameRawImage");
  engine::Object& menu = Find("menu");
  engine::Object& mitcherFader = Find("mitcherFader");
  engine::Object& hud = Find("mitcherHud");
  engine::Object& deathPanel = Find("deathPanel");
  engine::Text& moneyTxt;
  engine::AudioSource& audioSource;
  engine::AudioSource& menuMusic;
  std::vector<engine::Sound> mitcherHits = engine::Sound::Family("mitcherHeroHit");
  std::vector<engine::Sound> enemyHits = engine::Sound::Family("mitcherEnemyHit");
  float shownMoney = -1;
};

/// Lets models name the sword game's pieces: `<mitcher-player>`, `<mitcher-enemy>`, `<mitcher-enemy-head>`,
/// `<sword>`, `<mitcher-potion>` and `<mitcher-look-player>`.
void DefineTheMitcherKinds(engine::ComponentKinds& kinds);

}  // namespace games
