/*
 * Hands the arena's controller and fighters the window's texts and bars, which they then fill in
 * on their own updates, and keeps the hud in step with the arena's root.
 */
#include "games/cyberprank/cyberprank_page.h"

#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"
#include "games/cyberprank/cyberpunk_game.h"
#include "games/cyberprank/fighter.h"
#include "games/game_controls.h"

namespace games {

CyberprankPage::CyberprankPage(engine::Object& window, engine::Object& cyberpunkGame, CyberpunkGame& game)
    : GamePage(window, cyberpunkGame) {
  game.waveTxt = &Find<engine::Text>("waveTxt");
  game.regenTimeObj = &Find("regenTimeObj");
  game.regenTimeObj->SetActive(false);
  for (ArenaPlayerInput* fighter : game.thirdPersonController) {
    fighter->player.healthSlider = &Find<engine::Progress>("healthSlider");
    fighter->player.energySlider = &Find<engine::Progress>("energySlider");
  }
  // Without controls on the window the keys stay unset, and the fighter reads its stick as zero.
  if (const GameControls* controls = window.Get<GameControls>()) game.keys.emplace(*controls);
}

void CyberprankPage::LateUpdate(float) { hud.SetActive(gameRoot.IsActive()); }

}  // namespace games
