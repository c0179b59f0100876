/*
 * Holds the phone's alarm, health and flashlight apps. AlarmApp reads its dropdowns on each
 * Update, compares them with the game time and rings through PhoneManager. HealthApp shows figures
 * from PlayerStats, and FlashlightManager switches a light that hangs on the player's eyes.
 */
#include "home/phone/phone_apps.h"

#include <cmath>

#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "foundation/day/time_manager.h"
#include "foundation/needs/player_stats.h"
#include "home/phone/phone.h"

namespace home {
namespace {

constexpr engine::Key<int> kLifetimeCalories{"lifetimecalories"};
constexpr float kDailyCalories = 2000;
constexpr int kLastHourEntry = 23;  // the list runs from 1 to 23, and then 0

}  // namespace

AlarmApp::AlarmApp(engine::Object& object) : Component(object) {
  Find<engine::Button>("SetAlarm").clicked.Listen(*this, [this] { alarmisOn = true; });
  Find<engine::Button>("CancelAlarm").clicked.Listen(*this, [this] { alarmisOn = false; });
}

void AlarmApp::ShowTime(int shownHour, int shownMinute) {
  // Reverses the reading in Update: hour 7 is entry 6, and hour 0 is entry 23. The fields are set
  // as well, so they are right before the next Update.
  hourDropdown.SetValue(shownHour == 0 ? kLastHourEntry : shownHour - 1);
  minuteDropdown.SetValue(shownMinute);
  hour = static_cast<float>(shownHour);
  minute = static_cast<float>(shownMinute);
}

void AlarmApp::Update(float) {
  const int entry = hourDropdown.Value();
  hour = entry == kLastHourEntry ? 0 : static_cast<float>(entry + 1);
  minute = static_cast<float>(minuteDropdown.Value());
  // Hours and minutes form one number, with the minutes as hundredths: 7 and 30 give 7.30.
  alarmHour = hour + minute * 0.01f;

  const float time = foundation::TimeManager::Instance->time;
  // The window is one minute wide, 7.30 to 7.31 for that example, so a frame need not hit the
  // exact time. Switching the alarm off first keeps it from ringing again on the next frame.
  if (alarmisOn && time >= alarmHour && time <= alarmHour + 0.01f) {
    alarmisOn = false;
    PhoneManager::Instance->OpenAlarm();
  }
  if (shown.Changes({alarmisOn, alarmHour})) {
    alarmStateTxt.SetText(alarmisOn ? engine::Tr("Rings at {0}:{1}", engine::Plain(hour),
                                                 engine::Fixed(minute, 0).insert(0, minute < 10 ? "0" : ""))
                                    : engine::Tr("No alarm set"));
  }
}

void HealthApp::OnShow() {
  // Taken once as the app is shown, so today's calories stand still while it is open; the weights
  // are read each frame.
  takedCaloriesToday = static_cast<int>(foundation::PlayerStats::Instance->dailyCalories);
}

void HealthApp::LateUpdate(float) {
  const foundation::PlayerStats& stats = *foundation::PlayerStats::Instance;
  // The cast keeps the fraction: 500 of 2000 fills a quarter.
  caloriesImage.SetValue(static_cast<float>(takedCaloriesToday) / kDailyCalories);
  calorieTxt.SetText(std::to_string(takedCaloriesToday));
  lifeTimeTakedCalories.SetText(engine::Tr("{0} kcal", kLifetimeCalories.Get()));
  const int change = stats.dynamicWeight - stats.staticWeight;
  // A gain gets its plus sign here, a loss brings its own minus: 72 against 70 reads "+2".
  weightChangeTxt.SetText(engine::Tr("{0} kg", (change > 0 ? "+" : "") + std::to_string(change)));
  currentWeightTxt.SetText(engine::Tr("{0} kg", stats.dynamicWeight));
}

// The light is a child of the eyes, so it points where the player looks, and it starts switched
// off.
FlashlightManager::FlashlightManager(engine::Object& object, engine::Object& phone, engine::Object& eyes)
    : Component(object), phone(phone), flashlight(eyes.AddChild("Flashlight").Add<engine::Light>()) {
  flashlight.cone = 38;
  flashlight.range = 14;
  flashlight.intensity = 1.6f;
  flashlight.color = engine::Color{1, 0.97f, 0.9f};
  flashlight.SetEnabled(false);
  Find<engine::Button>("Pressed").clicked.Listen(*this, &FlashlightManager::Pressed);
}

void FlashlightManager::Pressed() { openFlashlight = !openFlashlight; }

// Clearing the flag, and not just the light, means the flashlight is still off when the phone is
// next taken out.
void FlashlightManager::LateUpdate(float) {
  // It shines only while the phone is out.
  if (!phone.IsActive()) openFlashlight = false;
  flashlight.SetEnabled(openFlashlight);
  if (!shown.Changes(openFlashlight)) return;
  flashlightBtnTxt.SetText(openFlashlight ? "CLOSE" : "OPEN");
  lightPng.SetColor(openFlashlight ? engine::Color{1, 0.85f, 0.3f} : engine::Color{1, 1, 1, 0.5f});
}

}  // namespace home
