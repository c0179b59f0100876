/*
 * Fills the options panel from the display and the store, then applies and stores each change as
 * it is made. OnCreate sets the controls before it listens to them. The list of resolutions is
 * shared state: a row of the dropdown is an index into it. StoreAll writes every control's state
 * back, which the main menu needs after wiping the store for a new game.
 */
#include "foundation/settings/settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/display.h"
#include "foundation/settings/settings_keys.h"
#include "foundation/settings/terrain_optimizer.h"

namespace foundation {
namespace {

using engine::Display;

constexpr engine::Key<int> kGameQuality{"setgamequality"};
constexpr engine::Key<int> kResolutionIndex{"resolutionIndex"};
constexpr engine::Key<std::string> kFullscreenStatus{"fullscreenstatus"};

// Stored as one of two words, so a reader of this key has to compare with the same spelling.
void StoreFullscreen(bool on) { kFullscreenStatus.Set(on ? "fullscreenokay" : "nofullscreen"); }

}  // namespace

void Settings::OnCreate() {
  // Comes before the listeners, since SetResolution and SetFullscreen index the list that this
  // fills.
  ListResolutions();
  qualityDropdown.SetValue(static_cast<int>(Display::Instance->quality));
  fullscreenToggle.SetOn(Display::Instance->fullscreen);
  removeGrassToggle.SetOn(IsGrassRemoved());
  antialisingToggle.SetOn(kAntialiasing.IsOn());
  // Applied here from the store, whereas quality and full screen are taken from the display as it
  // stands.
  Display::Instance->antialiasing = kAntialiasing.IsOn();

  qualityDropdown.changed.Listen(*this, &Settings::SetQuality);
  resolutionDropdown.changed.Listen(*this, &Settings::SetResolution);
  fullscreenToggle.changed.Listen(*this, &Settings::SetFullscreen);
  removeGrassToggle.changed.Listen(StoreGrassStatus);
  antialisingToggle.changed.Listen(*this, &Settings::SetAntiAlising);
}

bool Settings::HasOpenList() const { return qualityDropdown.IsOpen() || resolutionDropdown.IsOpen(); }

void Settings::CloseOpenList() {
  qualityDropdown.Close();
  resolutionDropdown.Close();
}

// The size in use is always among the choices, however the window came by it.
void Settings::ListResolutions() {
  const Display& display = *Display::Instance;
  // In full screen the size that counts is the one asked for; in a window it is the window's own.
  const glm::ivec2 inUse = display.fullscreen ? display.wantedResolution : display.size;
  resolutions = display.resolutions;
  auto chosen = std::ranges::find(resolutions, inUse);
  if (chosen == resolutions.end()) {
    // Goes in before the first wider size: 1600 × 900 lands between 1280 × 720 and 1920 × 1080,
    // and one wider than all goes last. The result of insert has to be kept, because the old
    // iterator may no longer be valid.
    chosen = resolutions.insert(
        std::ranges::find_if(resolutions, [&](auto size) { return size.x > inUse.x; }), inUse);
  }

  std::vector<std::string> names;
  for (const glm::ivec2& size : resolutions) names.push_back(fmt::format("{} × {}", size.x, size.y));
  resolutionDropdown.SetOptions(names);
  resolutionDropdown.SetValue(static_cast<int>(chosen - resolutions.begin()));
}

void Settings::SetQuality(int index) {
  // The dropdown's rows have to follow the order of the values in engine::Quality, here and in
  // OnCreate.
  Display::Instance->quality = static_cast<engine::Quality>(index);
  kGameQuality.Set(index);
}

void Settings::SetResolution(int index) {
  Display::Instance->wantedResolution = resolutions[index];
  kResolutionIndex.Set(index);
}

// A full screen draws the world at the chosen size, not at its own, which may be far too fine to be quick.
void Settings::SetFullscreen(bool on) {
  Display::Instance->fullscreen = on;
  Display::Instance->wantedResolution = resolutions[resolutionDropdown.Value()];
  StoreFullscreen(on);
}

void Settings::SetAntiAlising(bool on) {
  Display::Instance->antialiasing = on;
  kAntialiasing.Set(on);
}

// Only stores and applies nothing, as each change has already acted. It reads the controls rather
// than the store, so it still works when the store has just been emptied.
void Settings::StoreAll() const {
  kGameQuality.Set(qualityDropdown.Value());
  kResolutionIndex.Set(resolutionDropdown.Value());
  StoreFullscreen(fullscreenToggle.IsOn());
  StoreGrassStatus(removeGrassToggle.IsOn());
  kAntialiasing.Set(antialisingToggle.IsOn());
}

}  // namespace foundation
