/*
 * Lets the player switch and dim a placed light, and stores its state under its object's name, so
 * placed lights need distinct names to keep separate records. UseSoftbox and UseLamp hand the
 * light to the shared LightManager, whose slider and buttons then write straight to it.
 * SoftboxLight watches its own light in LateUpdate, so the shade follows whoever switched it.
 */
#include "home/climate/softbox_light.h"

#include "engine/render/mesh_renderer.h"
#include "engine/store/key.h"
#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"
#include "player/player_controller.h"
#include "player/ray/actions.h"

namespace home {
namespace {

constexpr engine::Key<std::string> kLight{"light"};
constexpr engine::Key<float> kLightVolume{"lightvolume"};

void Click() { foundation::AudioManager::Instance->PlaySound(foundation::Clip::btnClick1, 0.3f); }

// Does nothing while the panel is open, so a press cannot swap the light that is being set.
void OfferLight(player::Parts& part, bool sliderUsable) {
  LightManager& manager = *LightManager::Instance;
  if (manager.lightObj.IsActive()) return;
  if (!player::Offer(foundation::Prompt::F, engine::Tr("Press to set light"))) return;
  manager.SetLight(part.object.Require<SoftboxLight>()._myLight, sliderUsable);
  player::PlayerController::Instance->Freeze();
}

}  // namespace

void SoftboxLight::SaveSoftBoxSettings() const {
  // Both must hold for "on": a light that is enabled but hidden in the tree is stored as off.
  kLight.Of(object.name).Set(_myLight.IsEnabled() && _myLight.object.IsActiveInTree() ? "on" : "off");
  kLightVolume.Of(object.name).Set(_myLight.intensity);
}

void SoftboxLight::LoadSoftBoxSettings() {
  _myLight.SetEnabled(kLight.Of(object.name).Is("on"));
  // Without a stored value the light keeps the intensity that it has.
  _myLight.intensity = kLightVolume.Of(object.name).GetOr(_myLight.intensity);
}

void SoftboxLight::LateUpdate(float) {
  if (!shownShining.Changes(_myLight.IsEnabled())) return;
  // The glowing skin over the shade lies beside the light.
  _myLight.object.ForEachBelow<engine::MeshRenderer>(
      [this](engine::MeshRenderer& shade) { shade.glow = _myLight.IsEnabled() ? 1 : 0; });
}

LightManager::LightManager(engine::Object& object) : Component(object) {
  lightSlider.changed.Listen([this](float value) {
    // No light is chosen until the first SetLight.
    if (currentLight) currentLight->intensity = value;
  });
  turnOnLight.clicked.Listen(*this, &LightManager::TurnOnLight);
  turnOffLight.clicked.Listen(*this, &LightManager::TurnOffLight);
  Find<engine::Button>("CloseLightSettingsButton").clicked.Listen(*this, [this] {
    player::PlayerController::Instance->ClosePanel(lightObj);
    Click();
  });
}

void LightManager::SetLight(engine::Light& light, bool sliderUsable) {
  // The light is swapped before the slider moves. If SetValue raises `changed`, the listener above
  // writes to currentLight, which must by then be the new light and not the former one.
  currentLight = light;
  lightSlider.SetValue(light.intensity);
  lightSlider.SetInteractable(sliderUsable);
  ShowState();
  lightObj.SetActive(true);
}

void LightManager::TurnOnLight() {
  if (currentLight) currentLight->SetEnabled(true);
  ShowState();
  Click();
}

void LightManager::TurnOffLight() {
  if (currentLight) currentLight->SetEnabled(false);
  ShowState();
  Click();
}

void LightManager::ShowState() {
  const bool isOn = currentLight && currentLight->IsEnabled();
  turnOnLight.SetOn(isOn);
  // Not simply !isOn: with no light chosen, neither button looks chosen.
  turnOffLight.SetOn(currentLight && !isOn);
}

void UseSoftbox(player::Parts& part) { OfferLight(part, true); }
void UseLamp(player::Parts& part) { OfferLight(part, false); }

}  // namespace home
