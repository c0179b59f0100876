#include "games/zifa/zifa_page.h"

#include <cmath>
#include <cstdio>

#include "engine/render/camera.h"
#include "engine/ui/element.h"
#include "engine/ui/text.h"
#include "games/game_world.h"
#include "games/zifa/in_game.h"

namespace games::zifa {
namespace {

/// The widest picture that the window asks for, at its height.
constexpr int kWidestPicture = 2 * ZifaPage::kPictureHeight * 16 / 9;

}  // namespace

ZifaPage::ZifaPage(engine::Object& window, engine::Object& zifaGame, InGame& inGame, engine::Camera& camera)
    : GamePage(window, zifaGame),
      inGame(inGame),
      camera(camera),
      finalScoreTxt(Find<engine::Text>("finalScoreTxt")),
      picture(Find<engine::Element>("GameRawImage")) {
  fullTimePanel.SetActive(false);
  hud.SetActive(false);
}

void ZifaPage::StartNewGameButton() {
  if (inGame.fullTime) inGame.NewMatch();
  fullTimePanel.SetActive(false);
  GamePage::StartNewGameButton();
}

void ZifaPage::LateUpdate(float) {
  if (inGame.fullTime && gameRoot.IsActive()) {
    char score[32];
    std::snprintf(score, sizeof score, "%d - %d", inGame.scoreLocal, inGame.scoreVisiting);
    finalScoreTxt.SetText(score);
    fullTimePanel.SetActive(true);
    OnQuit();
  }
  hud.SetActive(gameRoot.IsActive());
  if (gameRoot.IsActive()) FitPicture();
}

// The picture takes the window's shape, so that no band of black lies beside it.
void ZifaPage::FitPicture() {
  const engine::Vec2 room = picture.LastSize();
  if (room.x <= 0 || room.y <= 0) return;
  const int width =
      std::clamp(static_cast<int>(std::lround(kPictureHeight * room.x / room.y)), 1, kWidestPicture);
  if (!shownWidth.Changes(width) || camera.PictureSize() == glm::ivec2(width, kPictureHeight)) return;
  ShowInWindow(camera, object, {width, kPictureHeight});
}

}  // namespace games::zifa
