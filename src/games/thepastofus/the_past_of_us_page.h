#pragma once

#include "games/game_page.h"

namespace engine {
class Camera;
class Element;
}  // namespace engine

namespace games {

class ZombieManager;

/// The zombie shooter's window. Over the game's picture it shows the survivor's counters, the crosshair where
/// it aims, the friendly gunner's "GAME OVER" and, with Help, how to play.
class ThePastOfUsPage : public GamePage {
 public:
  /// The crosshair lies that far ahead of the survivor.
  static constexpr float kAimReach = 2.2f;

  ThePastOfUsPage(engine::Object& window, engine::Object& thepastofusGame, ZombieManager& manager,
                  const engine::Camera& camera);

 private:
  void LateUpdate(float dt) override;
  void PlaceCrosshair();

  ZombieManager& manager;
  const engine::Camera& camera;
  engine::Object& hud = Find("zombieHud");
  engine::Object& help = Find("helpOverlay");
  engine::Element& crosshair;
  engine::Element& picture;
};

}  // namespace games
