/*
 * Takes a game's window from title page to loading bar to running game and back. The start button
 * shows the loading panel, Update fills the bar and then calls OnLoaded, and both quitting and
 * closing go through OnQuit before the library is told.
 */
#include "games/game_page.h"

#include "computer/store/steam_library.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"

namespace games {

GamePage::GamePage(engine::Object& window, engine::Object& gameRoot)
    : Component(window), gameRoot(gameRoot), loadingSlider(Find<engine::Progress>("loadingSlider")) {
  Find<engine::Button>("StartNewGameButton").clicked.Listen(*this, &GamePage::StartNewGameButton);
  Find<engine::Button>("QuitGameButton").clicked.Listen(*this, &GamePage::QuitGameButton);
}

void GamePage::OnShow() {
  loadingSlider.SetValue(0);
  for (engine::Object* part : {&loadingPanel, &gameRoot, &black, &GameRawImage}) part->SetActive(false);
}

namespace {

/// The chat and the cards stop talking of a game that is no longer played.
void ShutDown() {
  if (computer::SteamLibrary* library = computer::SteamLibrary::Instance.Get()) library->ShutdownGame();
}

}  // namespace

void GamePage::OnHide() {
  OnQuit();
  ShutDown();
}

void GamePage::StartNewGameButton() {
  // Emptied at every start, so the bar runs its full length each time: 99 / 6 is about 16.5
  // seconds.
  loadingSlider.SetValue(0);
  loadingPanel.SetActive(true);
}

void GamePage::QuitGameButton() {
  OnQuit();
  ShutDown();
}

void GamePage::Update(float dt) {
  // Follows gameRoot itself, so the title page stays active behind the loading panel until the
  // game shows.
  menu.SetActive(!gameRoot.IsActive());
  if (!loadingPanel.IsActive()) return;
  if (loadingSlider.Value() < kLoaded) {
    loadingSlider.SetValue(loadingSlider.Value() + dt * kLoadingSpeed);
    return;
  }
  // Must come before OnLoaded's next chance to run, or the game would be loaded again each frame.
  loadingPanel.SetActive(false);
  OnLoaded();
}

void GamePage::OnLoaded() {
  for (engine::Object* part : {&gameRoot, &black, &GameRawImage}) part->SetActive(true);
}

}  // namespace games
