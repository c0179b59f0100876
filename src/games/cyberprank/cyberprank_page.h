#pragma once

#include "games/game_page.h"

namespace engine {
class Camera;
}  // namespace engine

namespace games {

class CyberpunkGame;

/// The sword arena's window. Over its picture it shows the wave, the fighter's health and energy, and the
/// break while it runs; the picture is drawn in the shape of the room that it has.
class CyberprankPage : public GamePage {
 public:
  CyberprankPage(engine::Object& window, engine::Object& cyberpunkGame, CyberpunkGame& game,
                 engine::Camera& camera);

 private:
  void LateUpdate(float dt) override;

  engine::Camera& camera;
  engine::Object& hud = Find("arenaHud");
};

}  // namespace games
