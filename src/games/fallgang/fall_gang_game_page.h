#pragma once

#include <vector>

#include "games/game_controls.h"

namespace engine {
class ActiveRagdoll;
class FollowCamera;
class Progress;
}  // namespace engine

namespace games {

class FallGangObject;
class ManuelCameraRenderer;

/// The obstacle game's window. Its loading bar fills from where it was, and is emptied only when the window
/// is shown, so that a course quitted and started again comes at once. Quitting puts the bean and every
/// thing of the course back where they started, and leaves the course shown under the title page; the
/// bean takes the player's thumbs only while they sit at the screen and the game's panel shows.
class FallGangGamePage : public engine::Component {
 public:
  static constexpr float kLoadingSpeed = 3.5f;
  static constexpr float kLoaded = 99;
  /// Degrees that the view turns by for a unit of the look pad, in a second.
  static constexpr float kLookSpeed = 110;

  /// `fallGang` holds the course, with the bean and its camera; the course's things are its
  /// `FallGangObject`s, in the order of the tree.
  FallGangGamePage(engine::Object& window, engine::Object& fallGang, engine::ActiveRagdoll& ragdoll,
                   engine::FollowCamera& camera, ManuelCameraRenderer& renderer,
                   const GameControls& controls);

  void StartFallGame();
  void QuitFallGame();

  engine::Object& fallGang;
  std::vector<FallGangObject*> fallgangObjects;
  FallGangObject* playerObject = nullptr;
  engine::ActiveRagdoll& ragdoll;
  engine::FollowCamera& camera;
  ManuelCameraRenderer& renderer;

 private:
  void OnShow() override;
  void OnHide() override;
  void Update(float dt) override;
  void OnLoaded();
  void Steer(float dt);

  engine::Object& loadingPanel = Find("loadingPanel");
  engine::Progress& loadingSlider;
  engine::Object& bgBlack = Find("black");
  engine::Object& GameRawImage = Find("GameRawImage");
  engine::Object& gamePanel = Find("gamePanel");
  engine::Object& menu = Find("menu");
  GameControls::Axis horizontal, vertical, lookX, lookY;
  GameControls::Button jump, grab;
};

}  // namespace games
