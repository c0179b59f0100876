/*
 * Runs the sword game's window from its menu through loading to play, death and quitting, and
 * resets the scene behind it. The state lies mostly in which objects are active: the loading panel
 * makes `Update` count, and the picture ends the count. `Loaded` then shows the game area, bakes
 * the ground and sets the camera's rate. The manager and the window know each other, so the hero
 * can reach the window's sounds and death panel, and the window can reset the hero. `Gather` has
 * to run before a reset or a bake has anything to work on.
 */
#include "games/themitcher/the_mitcher.h"

#include "computer/apps/computer_panel.h"
#include "computer/hardware/case.h"
#include "computer/store/steam_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/component_kinds.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "games/manuel_camera_renderer.h"
#include "games/themitcher/mitcher_enemy.h"
#include "games/themitcher/mitcher_player.h"

namespace games {
namespace {

/// How long the refusal of a revive shows.
constexpr float kWarningSeconds = 2;

// The window adds two of these, so that stopping the menu music does not cut off a sound effect.
engine::AudioSource& AddSource(engine::Object& window) {
  auto& source = window.Add<engine::AudioSource>();
  source.group = "computer";
  return source;
}

}  // namespace

// Clearing first lets it run again without listing anything twice. The pointers do not own their
// objects, so it has to run again if the pieces below are replaced.
void MitcherManager::Gather() {
  mitcherPlayer = nullptr;
  allEnemies.clear();
  allPotions.clear();
  object.ForEachBelow<MitcherPlayer>([this](MitcherPlayer& hero) { mitcherPlayer = &hero; });
  object.ForEachBelow<MitcherEnemy>([this](MitcherEnemy& enemy) { allEnemies.push_back(&enemy); });
  object.ForEachBelow<MitcherPotion>([this](MitcherPotion& potion) { allPotions.push_back(&potion.object); });
}

void MitcherManager::MitcherSceneReset() {
  if (mitcherPlayer) mitcherPlayer->ResetPlayer();
  for (MitcherEnemy* enemy : allEnemies) enemy->ResetEnemy();
  for (engine::Object* potion : allPotions) potion->SetActive(true);
}

void MitcherManager::BakeGround() {
  // The flag is set only after these tests pass, so a call that comes too early does not use up
  // the one bake.
  if (isGroundBaked || allEnemies.empty() || !object.IsActiveInTree()) return;
  isGroundBaked = true;
  // The first enemy's agent size picks the ground to bake, so an enemy of another size is not
  // prepared for here.
  const engine::NavAgent& agent = allEnemies.front()->object.Require<engine::NavAgent>();
  engine::Crowds::Of(object).GroundFor(agent.size).BakeAll();
}

TheMitcher::TheMitcher(engine::Object& window, engine::Object& gameArea, MitcherManager& manager,
                       ManuelCameraRenderer& renderer)
    : Component(window),
      gameArea(gameArea),
      manager(manager),
      renderer(renderer),
      loadingSlider(Find<engine::Progress>("loadingSlider")),
      moneyTxt(Find<engine::Text>("moneyTxt")),
      audioSource(AddSource(window)),
      menuMusic(AddSource(window)) {
  menuMusic.sound = engine::Sound("mitcherMenuMusic");
  menuMusic.loop = true;
  menuMusic.volume = 0.6f;
  Find<engine::Button>("StartMitcherGame").clicked.Listen(*this, &TheMitcher::StartMitcherGame);
  Find<engine::Button>("QuitGameButton").clicked.Listen(*this, &TheMitcher::QuitMitcherGame);
  Find<engine::Button>("ReviveButton").clicked.Listen(*this, &TheMitcher::ReviveButton);
  // Until this is set, the hero's blows and the potions make no sound and a death shows no panel.
  manager.theMitcher = this;
  deathPanel.SetActive(false);
}

void TheMitcher::OnShow() {
  // Each showing starts the loading afresh, and nothing counts until the start button shows the
  // loading panel.
  loadingCount = 0;
  loadingSlider.SetValue(0);
  mitcherFader.SetActive(true);
  loadingPanel.SetActive(false);
  GameRawImage.SetActive(false);
  gameArea.SetActive(false);
  audioSource.PlayOneShot(engine::Sound("mitcherOpening"), 1);
  // `Loaded` disables this source, so it has to be enabled again before it plays.
  menuMusic.SetEnabled(true);
  menuMusic.Play();
}

// Closing the window quits the game, and the stream no longer speaks of it.
void TheMitcher::OnHide() {
  QuitMitcherGame();
  menuMusic.Stop();
}

// Showing the panel is the whole start, as `Update` does the loading from there.
void TheMitcher::StartMitcherGame() { loadingPanel.SetActive(true); }

void TheMitcher::QuitMitcherGame() {
  // This has to be asked before the loop hides the game area. A living hero starts over next time,
  // while a dead one stays dead with its panel up, so quitting does not replace the paid revive.
  if (gameArea.IsActive() && manager.mitcherPlayer && manager.mitcherPlayer->health > 0)
    manager.MitcherSceneReset();
  for (engine::Object* part : {&mitcherFader, &loadingPanel, &GameRawImage, &gameArea})
    part->SetActive(false);
  if (computer::SteamLibrary* library = computer::SteamLibrary::Instance.Get()) library->ShutdownGame();
}

void TheMitcher::Update(float dt) {
  const float money = foundation::kCardMoney.Get();
  // `shownMoney` begins at -1, so a balance of 0 is written too, and later the text is rebuilt
  // only on a change.
  if (money != shownMoney) {
    shownMoney = money;
    moneyTxt.SetText(foundation::Dollars(money));
  }
  // These three follow the picture and the game area in each frame, so the other methods need not
  // switch them.
  black.SetActive(GameRawImage.IsActive());
  menu.SetActive(!GameRawImage.IsActive());
  hud.SetActive(gameArea.IsActive());
  // Once the picture is on, this return keeps `Loaded` from running again.
  if (GameRawImage.IsActive() || !loadingPanel.IsActive()) return;
  // At 4 a second the count takes 25 seconds to reach 100, and the last step may go slightly past
  // it.
  if (loadingCount < kLoaded) loadingCount += dt * kLoadingSpeed;
  loadingSlider.SetValue(loadingCount);
  if (loadingCount >= kLoaded) Loaded();
}

// Only the game's own camera takes the case's rate; the rest of the game keeps its own.
void TheMitcher::Loaded() {
  loadingPanel.SetActive(false);
  // The area is shown before the bake, because `BakeGround` does nothing while its object is
  // inactive in the tree.
  gameArea.SetActive(true);
  GameRawImage.SetActive(true);
  manager.BakeGround();
  menuMusic.Stop();
  menuMusic.SetEnabled(false);
  renderer.SetFpsFromCase();
}

void TheMitcher::ReviveButton() {
  // The payment comes first, so a refusal leaves the hero dead and the panel open for another try.
  if (!foundation::TryPay(foundation::kCardMoney, kRevivePrice)) {
    foundation::Warn(engine::Tr("Not enough money on credit card"), kWarningSeconds);
    return;
  }
  manager.MitcherSceneReset();
  deathPanel.SetActive(false);
}

// `HitMitcher` calls this at the moment of death, and the panel then stays until a revive is paid.
void TheMitcher::ShowDeath() {
  deathPanel.SetActive(true);
  audioSource.PlayOneShot(engine::Sound("mitcherExit"), 1);
}

void TheMitcher::MitcherGetHitSfx() { audioSource.PlayOneShot(engine::RandomPick(mitcherHits), kSfxVolume); }
void TheMitcher::EnemyHitSfx() { audioSource.PlayOneShot(engine::RandomPick(enemyHits), kSfxVolume); }
void TheMitcher::MitcherPotionSfx() { audioSource.PlayOneShot(engine::Sound("mitcherPotion"), kSfxVolume); }
void TheMitcher::MitcherSwordSwooshSfx() {
  audioSource.PlayOneShot(engine::Sound("mitcherSwordWhoosh"), kSfxVolume);
}

// The names have to match the tags used in the data. `TheMitcher` and `FollowMitcher` are not
// among them, as their constructors take other objects that a data node alone does not supply.
void DefineTheMitcherKinds(engine::ComponentKinds& kinds) {
  kinds.Define<MitcherPlayer>("mitcher-player");
  kinds.Define<MitcherEnemy>("mitcher-enemy");
  kinds.Define<MitcherEnemyHead>("mitcher-enemy-head");
  kinds.Define<Sword>("sword");
  kinds.Define<MitcherPotion>("mitcher-potion");
  kinds.Define<MitcherLookPlayer>("mitcher-look-player");
}

}  // namespace games
