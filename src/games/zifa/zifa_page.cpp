/*
 * Each frame the page fits its score line, restart hints and full-time panel to the match, and a
 * finished match leaves its result on the panel until New game.
 */
#include "games/zifa/zifa_page.h"

#include <cstdio>

#include "engine/ui/text.h"
#include "games/zifa/in_game.h"

namespace games::zifa {

ZifaPage::ZifaPage(engine::Object& window, engine::Object& zifaGame, InGame& inGame)
    : GamePage(window, zifaGame), inGame(inGame), finalScoreTxt(Find<engine::Text>("finalScoreTxt")) {
  fullTimePanel.SetActive(false);
  hud.SetActive(false);
}

void ZifaPage::StartNewGameButton() {
  // Only a finished match is replaced here.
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
  // After full time no restart is awaited, so no hint shows.
  const InGame::SetPiece waiting = inGame.fullTime ? InGame::SetPiece::none : inGame.WaitingForPass();
  passHint.SetActive(waiting != InGame::SetPiece::none);
  // hints[0] stands for the value 1, so the array must keep the order of SetPiece.
  for (int kind = 0; kind < 3; ++kind) hints[kind]->SetActive(static_cast<int>(waiting) == kind + 1);
}

}  // namespace games::zifa
