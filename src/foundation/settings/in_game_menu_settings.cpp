/*
 * Ties the pause menu's controls to the settings they change, and guards the way back to the main
 * menu with a question. On Start, FirstWork gives each control its stored value, applies it and
 * only then listens for changes, which act and are stored at once. The sliders share BindSlider,
 * most switches come from a table, and the grass and the frame rate have steps of their own.
 */
#include "foundation/settings/in_game_menu_settings.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/render/display.h"
#include "engine/scene/stage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/scene_names.h"
#include "foundation/settings/settings_keys.h"
#include "foundation/settings/terrain_optimizer.h"
#include "player/player_controller.h"
#include "player/walking/camera_controller.h"
#include "player/walking/input_handler.h"

namespace foundation {
namespace {

using engine::Audio;
using engine::Button;
using engine::Display;
using engine::Key;
using engine::Time;
using engine::Toggle;
using player::PlayerController;

constexpr Key<float> kSensitivity{"ingamesens"};
constexpr Key<float> kVolume{"generalmixervolume"};
constexpr Key<int> kVsyncRate{"vsyncrate"};
constexpr Key<int> kVsyncDropdownValue{"vsyncdropdownvalue"};
// A rate's position is its row in vsyncDropdown, so the two have to keep the same order and
// length.
constexpr int kFrameRates[] = {30, 60, 90, 120, 144, Time::kDisplayRate};

// The new state is not handed on, since SetInput takes no argument. The switch therefore has to be
// stored before this is called, as BindSwitches does.
void RereadInversions(bool) {
  PlayerController::Instance->playerObj.GetBelow<player::InputHandler>()->SetInput();
}

struct SwitchSetting {
  std::string_view toggle;
  StoredSwitch stored;
  // A plain function pointer, so a lambda in the table cannot capture anything.
  void (*apply)(bool on);
};

constexpr SwitchSetting kSwitches[] = {
    {"motionBlurToggle", {{"motionblur"}}, [](bool on) { Display::Instance->motionBlur = on; }},
    {"bloomToggle", {{"bloom"}}, [](bool on) { Display::Instance->bloom = on; }},
    {"antialisingToggle", kAntialiasing, [](bool on) { Display::Instance->antialiasing = on; }},
    {"postProcessToggle", {{"postprocess"}}, [](bool on) { Display::Instance->postProcessing = on; }},
    {"invertVerticalBool", kInvertVertical, RereadInversions},
    {"invertHorizontalBool", kInvertHorizontal, RereadInversions},
};

// With nothing stored, the slider's own position is applied but not written, so the key stays
// absent until the player moves the slider.
void BindSlider(engine::Slider& slider, const Key<float>& key, const std::function<void(float)>& apply) {
  slider.SetValue(key.GetOr(slider.Value()));
  apply(slider.Value());
  // The key is captured by reference and has to outlive the slider, as the constants above do. The
  // function is copied, because the argument may be a temporary.
  slider.changed.Listen([&key, apply](float value) {
    apply(value);
    key.Set(value);
  });
}

}  // namespace

InGameMenuSettings::InGameMenuSettings(engine::Object& object) : Component(object) {
  for (const auto& [tab, page] :
       {std::pair{"settingsTab", "settingsPage"}, {"feedbackTab", "feedbackPage"}}) {
    Find<Toggle>(tab).changed.Listen(Find(page), &engine::Object::SetActive);
  }
  PlayerController::Instance->pausePanelObj = Find("pausePanelObj");
  Find<Button>("ClosePausePanel")
      .clicked.Listen(*PlayerController::Instance, &PlayerController::ClosePausePanel);
  Find<Button>("MainMenuBtn").clicked.Listen([this] { areYouSurePanel.SetActive(true); });
  Find<Button>("CancelMainMenu").clicked.Listen([this] { areYouSurePanel.SetActive(false); });
  Find<Button>("ConfirmMainMenu").clicked.Listen([] { engine::Stage::Instance->LoadScene(kMenuScene); });
}

// Escape closes the whole pause menu, which must not open on the question again.
void InGameMenuSettings::Update(float) {
  if (!PlayerController::Instance->IsPaused()) areYouSurePanel.SetActive(false);
}

void InGameMenuSettings::FirstWork() {
  BindSliders();
  BindSwitches();
  BindFrameRate();
}

void InGameMenuSettings::BindSliders() {
  BindSlider(sensivitiySlider, kSensitivity,
             [](float factor) { PlayerController::Instance->cameraController.sensSettings = factor; });
  // The slider's lowest notch is silence, not just very quiet.
  BindSlider(volumeSlider, kVolume, [this](float decibels) {
    // With a minimum of -40, -39 would pass as it is and -40 would become silence. BindSlider
    // stores the slider's own value, not the replaced one, so the slider comes back to the same
    // place.
    Audio::Instance->SetVolume(Audio::kMaster,
                               decibels > volumeSlider.Min() ? decibels : Audio::kSilentDecibels);
  });
}

void InGameMenuSettings::BindSwitches() {
  for (const SwitchSetting& setting : kSwitches) {
    Toggle& toggle = Find<Toggle>(setting.toggle);
    // The reference is to a row of the constant table, so it holds after the loop. Storing comes
    // before applying for the sake of RereadInversions.
    const auto change = [&setting](bool on) {
      setting.stored.Set(on);
      setting.apply(on);
    };
    if (setting.stored.key.Exists()) {
      toggle.SetOn(setting.stored.IsOn());
      change(toggle.IsOn());
    } else {
      // Applied but not stored: the key's absence goes on meaning that the player has made no
      // choice.
      setting.apply(toggle.IsOn());
    }
    // Attached last, so that setting the toggle above cannot run the change a second time.
    toggle.changed.Listen(change);
  }

  Toggle& removeGrassToggle = Find<Toggle>("removeGrassToggle");
  removeGrassToggle.SetOn(IsGrassRemoved());
  removeGrassToggle.changed.Listen([](bool on) {
    // Stored first, because CheckTerrainStatus is not told the new state.
    StoreGrassStatus(on);
    CheckTerrainStatus();
  });
  CheckTerrainStatus();
}

// The list follows the stored rate rather than its stored index, so that the two cannot disagree.
void InGameMenuSettings::BindFrameRate() {
  const int* stored = std::ranges::find(kFrameRates, kVsyncRate.Get());
  // The distance from the start of the array is the row: a stored 90 gives 2. A rate that is not
  // in the list leaves the dropdown as the screen has it.
  if (stored != std::end(kFrameRates)) vsyncDropdown.SetValue(static_cast<int>(stored - kFrameRates));
  Time::Instance->targetFrameRate = kFrameRates[vsyncDropdown.Value()];
  vsyncDropdown.changed.Listen(*this, &InGameMenuSettings::VSYNCSET);
}

void InGameMenuSettings::VSYNCSET(int index) {
  Time::Instance->targetFrameRate = kFrameRates[index];
  kVsyncRate.Set(kFrameRates[index]);
  kVsyncDropdownValue.Set(index);
}

}  // namespace foundation
