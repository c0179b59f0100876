#pragma once

#include "games/game_page.h"

namespace games {

class CyberpunkGame;

/// The sword arena's window. Over its picture it shows the wave, the fighter's health and energy, and the
/// break while it runs.
class CyberprankPage : public GamePage {
 public:
  CyberprankPage(engine::Object& window, engine::Object& cyberpunkGame, CyberpunkGame& game);

 private:
  void LateUpdate(float dt) override;

  engine::Object& hud = Find("arenaHud");
};

}  // namespace games
