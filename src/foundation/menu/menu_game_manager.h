#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"

namespace foundation {

class Settings;

/// The main menu: a new game or the saved one, the options, the language, and the way out.
class MenuGameManager : public engine::Component {
 public:
  explicit MenuGameManager(engine::Object& object);

  /// The store has been wiped for a new game.
  engine::Event<> startGameEvent;
  engine::Event<> loadGameEvent;

 private:
  /// A row of the menu's escape order.
  struct Closable {
    std::function<bool()> isOpen;
    std::function<void()> close;
  };

  void Start() override;
  void Update(float dt) override;
  void Escape();

  void BindLanguageToggles();
  void BindVolume();
  void MainMenuSoundSlider(float volume);
  void StartGame();
  void StartNewGame();
  void SaveGameCurrentSettings(std::string_view language);
  /// The panel opens with one button (if any), and closes with the other, as escape does.
  void BindPanel(engine::Animator& panel, std::string_view opener, std::string_view closer);

  Settings& settings;
  engine::AudioSource& mySource = object.Require<engine::AudioSource>();
  engine::Animator& areYouSureNewGamePanel = Find<engine::Animator>("areYouSureNewGamePanel");
  engine::Slider& mainMenuVolumeSlider = Find<engine::Slider>("mainMenuVolumeSlider");
  engine::Button& loadGameBtn = Find<engine::Button>("loadGameBtn");
  /// Escape closes the first of these that is open: the list over a panel before the panel.
  std::vector<Closable> closables;
};

}  // namespace foundation
