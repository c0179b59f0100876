#pragma once

#include "engine/scene/object.h"

namespace engine {
class Progress;
}  // namespace engine

namespace games {

/// The window of a game inside the computer (a `<game-window>`): a loading bar that fills for show, then the
/// game's picture over a black backdrop. It has "loadingPanel" with "loadingSlider", "black", "GameRawImage",
/// the title page "menu", which shows while the game does not, and the buttons "StartNewGameButton" and
/// "QuitGameButton". Closing the window quits the game, as switching the computer off does.
class GamePage : public engine::Component {
 public:
  /// The bar fills by this much a second, and the game starts once it reaches `kLoaded`.
  static constexpr float kLoadingSpeed = 6;
  static constexpr float kLoaded = 99;

  GamePage(engine::Object& window, engine::Object& gameRoot);

  virtual void StartNewGameButton();
  void QuitGameButton();

  engine::Object& gameRoot;

 protected:
  /// Once the bar is full: the game, its backdrop and its picture show.
  virtual void OnLoaded();
  /// The game hides, and its last picture stays until the window is shown again.
  virtual void OnQuit() { gameRoot.SetActive(false); }

  engine::Object& loadingPanel = Find("loadingPanel");
  engine::Progress& loadingSlider;
  engine::Object& black = Find("black");
  engine::Object& GameRawImage = Find("GameRawImage");
  engine::Object& menu = Find("menu");

 private:
  void OnShow() override;
  void OnHide() override;
  void Update(float dt) override;
};

}  // namespace games
