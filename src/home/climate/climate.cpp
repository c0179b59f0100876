/*
 * Lets the player set an air conditioner through one shared panel and turns its setting into heat
 * or cold for the home. UseClimate opens the panel through SetClimate, which takes the device's
 * effect back; the slider and buttons then change the device directly. CloseClimatePanel gives the
 * home the new effect and lets go of the device.
 */
#include "home/climate/climate.h"

#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "player/player_controller.h"
#include "player/ray/actions.h"

namespace home {
namespace {

using foundation::AudioManager;
using foundation::Clip;

constexpr float kLowestSetting = 17;
constexpr float kEffects[] = {-6, -5, -4, -3, -2, -2, -2, -1, 1, 2, 3, 4, 5, 6};  // from 17 to 30 degrees
constexpr float kWarmFrom = 24;
constexpr float kHumRange = 7;

}  // namespace

// The table has one entry per whole degree: 17 gives -6, 22 gives -2, 25 gives 1. A setting
// outside it or between degrees, such as 22.5, matches no entry and keeps the previous effect.
float EffectOfSetting(float degree, float previous) {
  for (int i = 0; i < std::ssize(kEffects); ++i) {
    if (degree == kLowestSetting + static_cast<float>(i)) return kEffects[i];
  }
  return previous;
}

Climate::Climate(engine::Object& object) : Component(object) {
  mySource.sound = engine::Sound("airHum");
  mySource.loop = true;
  mySource.range = kHumRange;
}

// Only the device's own number follows the setting here; the home feels it when the panel closes.
void Climate::Update(float) { hottnestEffectValue = EffectOfSetting(degree, hottnestEffectValue); }

void Climate::SetOn(bool on) {
  climateOn = on;
  // A hum already playing is left to run on, not started over.
  if (on && !mySource.IsPlaying()) mySource.Play();
  if (!on) mySource.Stop();
}

void Climate::ClimateClosedStatus() {
  heat.TakeBack();
  SetOn(false);
}

ClimateManager::ClimateManager(engine::Object& object)
    : Component(object), degreeTxt(Find<engine::Text>("degreeTxt")) {
  climateSlider.changed.Listen([this](float value) {
    if (currentClimate) currentClimate->degree = value;
  });
  Find<engine::Button>("OnClimate").clicked.Listen(*this, &ClimateManager::OnClimate);
  Find<engine::Button>("OffClimate").clicked.Listen(*this, &ClimateManager::OffClimate);
  Find<engine::Button>("CloseClimateSettingsButton").clicked.Listen(*this, [this] {
    player::PlayerController::Instance->ClosePanel(climateObj);
    CloseClimatePanel();
    AudioManager::Instance->PlaySound(Clip::btnClick1, 0.3f);
  });
}

void ClimateManager::SetClimate(Climate& climate) {
  // Comes before the slider is set, so that a change the slider reports reaches this device and
  // not the one set before.
  currentClimate = climate;
  climateSlider.SetValue(climate.degree);
  climateObj.SetActive(true);
  ShowStatus(climate.climateOn);
  // While it is being set, the home holds none of it.
  climate.heat.TakeBack();
}

void ClimateManager::ShowStatus(bool on) {
  statusOn.SetActive(on);
  statusOff.SetActive(!on);
}

void ClimateManager::OnClimate() {
  if (currentClimate) currentClimate->SetOn(true);
  ShowStatus(true);
  AudioManager::Instance->PlaySound(Clip::btnClick1, 0.3f);
}

void ClimateManager::OffClimate() {
  if (currentClimate) currentClimate->SetOn(false);
  ShowStatus(false);
  AudioManager::Instance->PlaySound(Clip::btnClick1, 0.3f);
}

// Without a current device this does nothing, so a second close cannot give the effect twice. The
// effect is worked out again here because the slider may have moved since the last Update. A
// device that is on at 18 gives -5; one that is off gives nothing.
void ClimateManager::CloseClimatePanel() {
  if (!currentClimate) return;
  Climate& climate = *currentClimate;
  climate.hottnestEffectValue = EffectOfSetting(climate.degree, climate.hottnestEffectValue);
  if (climate.climateOn) climate.heat.Give(climate.hottnestEffectValue);
  currentClimate = nullptr;
}

void ClimateManager::LateUpdate(float) {
  const float value = climateSlider.Value();
  if (shownDegrees.Changes(value)) degreeTxt.SetText(engine::Plain(value) + "°");
  if (shownWarm.Changes(value >= kWarmFrom))
    degreeTxt.SetStyle(value >= kWarmFrom ? "display hot" : "display cold");
}

void UseClimate(player::Parts& part) {
  ClimateManager& manager = *ClimateManager::Instance;
  if (manager.climateObj.IsActive()) return;
  if (!player::Offer(foundation::Prompt::F, engine::Tr("Press to set air conditioning"))) return;
  // Without a current house there is nothing to heat or cool, so the panel stays shut.
  if (!WorldClimateManager::Instance->currentHouseHotDegree) return;
  manager.SetClimate(part.object.Require<Climate>());
  player::PlayerController::Instance->Freeze();
}

}  // namespace home
