#pragma once

#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "player/items/item_behaviour.h"
#include "player/items/parts.h"

namespace home {

/// A lamp or a softbox that the player has placed. It goes out when it is picked up, and its shade glows
/// only while it shines.
class SoftboxLight : public engine::Component, public player::ItemBehaviour {
 public:
  explicit SoftboxLight(engine::Object& object) : Component(object) {}

  void SaveSoftBoxSettings() const;
  void LoadSoftBoxSettings();

  engine::Light& _myLight = Find<engine::Light>("light");

 private:
  void OnHeld() override { _myLight.SetEnabled(false); }
  void LateUpdate(float dt) override;

  engine::LastValue<bool> shownShining;
};

/// The panel on which the player switches a light and sets how bright it is.
class LightManager : public engine::Component, public engine::Shared<LightManager> {
 public:
  explicit LightManager(engine::Object& object);

  /// Only a softbox can be dimmed.
  void SetLight(engine::Light& light, bool sliderUsable);
  void TurnOnLight();
  void TurnOffLight();

  engine::Object& lightObj = Find("lightObj");

 private:
  /// The button of what the light does now is the one that looks chosen.
  void ShowState();

  engine::Slider& lightSlider = Find<engine::Slider>("lightSlider");
  engine::Button& turnOnLight = Find<engine::Button>("TurnOnLight");
  engine::Button& turnOffLight = Find<engine::Button>("TurnOffLight");
  engine::Ref<engine::Light> currentLight;
};

void UseSoftbox(player::Parts& part);
void UseLamp(player::Parts& part);

}  // namespace home
