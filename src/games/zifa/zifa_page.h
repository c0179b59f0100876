#pragma once

#include "engine/core/last_value.h"
#include "games/game_page.h"

namespace engine {
class Camera;
class Element;
class Text;
}  // namespace engine

namespace games::zifa {

class InGame;

/// The football game's window. Over the picture it shows the score line and the clock; once the match is
/// over, its title page shows the final score, and New game begins another match.
class ZifaPage : public GamePage {
 public:
  /// The picture is this many pixels high, and as wide as the window makes it.
  static constexpr int kPictureHeight = 720;

  ZifaPage(engine::Object& window, engine::Object& zifaGame, InGame& inGame, engine::Camera& camera);

  void StartNewGameButton() override;

 private:
  void LateUpdate(float dt) override;
  void FitPicture();

  InGame& inGame;
  engine::Camera& camera;
  engine::Object& hud = Find("zifaHud");
  engine::Object& fullTimePanel = Find("fullTimePanel");
  engine::Text& finalScoreTxt;
  engine::Element& picture;
  engine::LastValue<int> shownWidth;
};

}  // namespace games::zifa
