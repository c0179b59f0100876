/*
 * Wires the main menu's controls to what they do, and starts a new game or passes on the wish to
 * load one. The constructor attaches the buttons and fills the list of things that escape can
 * close; Start then resets the engine-wide time, frame rate and master volume and brings the
 * language and volume controls in line with the store. StartGame goes straight to StartNewGame
 * when nothing is saved, and otherwise asks first. StartNewGame wipes the whole store, writes the
 * menu's own settings back and only then raises its event.
 */
#include "foundation/menu/menu_game_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/day/save_manager.h"
#include "foundation/language.h"
#include "foundation/settings/settings.h"

namespace foundation {
namespace {

using engine::Animator;
using engine::Button;

constexpr engine::Key<float> kMainMenuVolume{"mainmenuvolume"};
constexpr int kMenuFps = 60;

}  // namespace

MenuGameManager::MenuGameManager(engine::Object& object)
    : Component(object), settings(object.Add<Settings>()) {
  // Has to be pushed before the BindPanel calls, since each of them appends its own entry and
  // Escape searches from the front.
  closables.push_back({[this] { return settings.HasOpenList(); }, [this] { settings.CloseOpenList(); }});
  BindPanel(Find<Animator>("optionsPanelAnim"), "OpenOptionsPanel", "CloseOptionsPanel");
  BindPanel(Find<Animator>("areYouSureQuitPanel"), "QuitButton", "CanceQuitButton");
  // No opener here: StartGame opens this panel itself, and only when there is a saved game to
  // lose.
  BindPanel(areYouSureNewGamePanel, "", "CancelAreYouSureNewGame");
  Find<Button>("QuitComplete").clicked.Listen([] { engine::Application::Instance->Quit(); });
  Find<Button>("StartGame").clicked.Listen(*this, &MenuGameManager::StartGame);
  Find<Button>("AreYouSureNewGame").clicked.Listen(*this, &MenuGameManager::StartNewGame);
  loadGameBtn.clicked.Listen([this] { loadGameEvent.Raise(); });
}

void MenuGameManager::BindPanel(Animator& panel, std::string_view opener, std::string_view closer) {
  if (!opener.empty()) Find<Button>(opener).clicked.Listen([&panel] { panel.SetBool("open", true); });
  Find<Button>(closer).clicked.Listen([&panel] { panel.SetBool("open", false); });
  closables.push_back(
      {[&panel] { return panel.GetBool("open"); }, [&panel] { panel.SetBool("open", false); }});
}

void MenuGameManager::Start() {
  // A game that was left from its pause menu leaves its own time, frame rate and volume behind.
  engine::Time::Instance->scale = 1;
  engine::Time::Instance->targetFrameRate = kMenuFps;
  // Volumes are in decibels, so 0 is the unchanged level and not silence.
  engine::Audio::Instance->SetVolume(engine::Audio::kMaster, 0);
  BindLanguageToggles();
  BindVolume();
}

void MenuGameManager::Update(float) {
  loadGameBtn.SetInteractable(HasSavedGame());
  if (engine::ButtonDown("escape")) Escape();
}

void MenuGameManager::Escape() {
  const auto open =
      std::ranges::find_if(closables, [](const Closable& closable) { return closable.isOpen(); });
  // One press closes one thing; with nothing open it does nothing.
  if (open != closables.end()) open->close();
}

void MenuGameManager::BindLanguageToggles() {
  for (const Language& language : kLanguages) {
    auto& toggle = Find<engine::Toggle>(fmt::format("{}Toggle", language.name));
    toggle.changed.Listen([&language](bool on) {
      // The toggle that goes off reports too, and must not store its own language over the new
      // one.
      if (!on) return;
      kLanguage.Set(language.name);
      ApplyStoredLanguage();
    });
    // Compares addresses, not names, so StoredLanguage has to return a reference into kLanguages;
    // a copy would match no toggle.
    if (&language == &StoredLanguage()) toggle.SetOn(true);
  }
}

void MenuGameManager::BindVolume() {
  mainMenuVolumeSlider.SetValue(kMainMenuVolume.GetOr(mainMenuVolumeSlider.Value()));
  // Called by hand so that the starting value reaches the audio source whether or not it was
  // stored.
  MainMenuSoundSlider(mainMenuVolumeSlider.Value());
  mainMenuVolumeSlider.changed.Listen(*this, &MenuGameManager::MainMenuSoundSlider);
}

void MenuGameManager::MainMenuSoundSlider(float volume) {
  mySource.volume = volume;
  kMainMenuVolume.Set(volume);
}

void MenuGameManager::StartGame() {
  if (HasSavedGame()) return areYouSureNewGamePanel.SetBool("open", true);
  StartNewGame();
}

void MenuGameManager::StartNewGame() {
  areYouSureNewGamePanel.SetBool("open", false);
  // Must be read before DeleteAll, which takes the stored choice with it.
  const Language& language = StoredLanguage();
  engine::Store::Instance->DeleteAll();
  // Of the menu's settings, only those written here outlive the wipe, so a new one has to be added
  // to this method or to Settings::StoreAll.
  SaveGameCurrentSettings(language.name);
  startGameEvent.Raise();
}

void MenuGameManager::SaveGameCurrentSettings(std::string_view language) {
  settings.StoreAll();
  kLanguage.Set(language);
  kMainMenuVolume.Set(mainMenuVolumeSlider.Value());
}

}  // namespace foundation
