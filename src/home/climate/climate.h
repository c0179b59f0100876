#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/slider.h"
#include "home/climate/world_climate.h"
#include "player/items/item_behaviour.h"
#include "player/items/parts.h"

namespace engine {
class Text;
}

namespace home {

/// The effect on the home of an air conditioner set to so many degrees. Other settings change nothing.
float EffectOfSetting(float degree, float previous);

/// An air conditioner. Its effect counts in the home from the closing of its panel, while it is on, until its
/// panel opens again, or it is picked up or gone. Nothing of it is saved: a continued game finds it off.
class Climate : public engine::Component, public player::ItemBehaviour {
 public:
  explicit Climate(engine::Object& object);

  /// Takes its effect back from the home, and switches it off.
  void ClimateClosedStatus();
  void SetOn(bool on);

  bool climateOn = false;
  float degree = 22;
  float hottnestEffectValue = -2;
  HeatSource heat;

 private:
  void Update(float dt) override;
  void OnHeld() override { ClimateClosedStatus(); }
  void OnDestroy() override { heat.TakeBack(); }

  engine::AudioSource& mySource = object.Add<engine::AudioSource>();
};

/// The panel on which the player sets an air conditioner.
class ClimateManager : public engine::Component, public engine::Shared<ClimateManager> {
 public:
  explicit ClimateManager(engine::Object& object);

  void SetClimate(Climate& climate);
  void OnClimate();
  void OffClimate();
  /// The device gives the home its effect again, as it now stands.
  void CloseClimatePanel();

  engine::Object& climateObj = Find("climateObj");

 private:
  void LateUpdate(float dt) override;
  void ShowStatus(bool on);

  engine::Slider& climateSlider = Find<engine::Slider>("climateSlider");
  engine::Text& degreeTxt;
  engine::Object& statusOn = Find("statusOn");
  engine::Object& statusOff = Find("statusOff");
  engine::Ref<Climate> currentClimate;
  engine::LastValue<float> shownDegrees;
  engine::LastValue<bool> shownWarm;
};

void UseClimate(player::Parts& part);

}  // namespace home
