#pragma once

#include "games/game_page.h"

namespace engine {
class Text;
}  // namespace engine

namespace games::zifa {

class InGame;

/// The football game's window. Over the picture it shows the score line and the clock; once the match is
/// over, its title page shows the final score, and New game begins another match.
class ZifaPage : public GamePage {
 public:
  /// The picture is this many pixels high, and as wide as the window makes it (`ShowInWindow`).
  static constexpr int kPictureHeight = 720;

  ZifaPage(engine::Object& window, engine::Object& zifaGame, InGame& inGame);

  void StartNewGameButton() override;

 private:
  void LateUpdate(float dt) override;

  InGame& inGame;
  engine::Object& hud = Find("zifaHud");
  engine::Object& fullTimePanel = Find("fullTimePanel");
  /// Tells what the reds' restart waits for, one line for each kind of restart.
  engine::Object& passHint = Find("passHint");
  engine::Object* hints[3] = {&Find("kickOffHint"), &Find("throwInHint"), &Find("cornerHint")};
  engine::Text& finalScoreTxt;
};

}  // namespace games::zifa
