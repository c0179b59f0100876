#pragma once

#include "engine/core/last_value.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace home {

/// Wakes the player at a time of the clock.
class AlarmApp : public engine::Component {
 public:
  explicit AlarmApp(engine::Object& object);

  /// Shows that time in the lists.
  void ShowTime(int hour, int minute);

  float hour = 9;
  float minute = 0;
  bool alarmisOn = false;
  float alarmHour = 9;  // the clock's form: the hour, and the minutes in the hundredths

 private:
  void Update(float dt) override;

  engine::Dropdown& hourDropdown = Find<engine::Dropdown>("hourDropdown");
  engine::Dropdown& minuteDropdown = Find<engine::Dropdown>("minuteDropdown");
  engine::Text& alarmStateTxt = Find<engine::Text>("alarmStateTxt");
  engine::LastValue<std::pair<bool, float>> shown;
};

/// What the player ate today and weighs.
class HealthApp : public engine::Component {
 public:
  using Component::Component;

  int takedCaloriesToday = 0;

 private:
  void OnShow() override;
  void LateUpdate(float dt) override;

  engine::Progress& caloriesImage = Find<engine::Progress>("caloriesImage");
  engine::Text& calorieTxt = Find<engine::Text>("calorieTxt");
  engine::Text& lifeTimeTakedCalories = Find<engine::Text>("lifeTimeTakedCalories");
  engine::Text& weightChangeTxt = Find<engine::Text>("weightChangeTxt");
  engine::Text& currentWeightTxt = Find<engine::Text>("currentWeightTxt");
};

/// The phone's lamp, which shines ahead of the player while the phone is out.
class FlashlightManager : public engine::Component {
 public:
  FlashlightManager(engine::Object& object, engine::Object& phone, engine::Object& eyes);

  void Pressed();

  bool openFlashlight = false;

 private:
  void LateUpdate(float dt) override;

  engine::Object& phone;
  engine::Light& flashlight;
  engine::Text& flashlightBtnTxt = Find<engine::Text>("flashlightBtnTxt");
  engine::Icon& lightPng = Find<engine::Icon>("lightPng");
  engine::LastValue<bool> shown;
};

}  // namespace home
