/*
 * Keeps the player's needs and weight, and plays out the collapse when health runs out. The
 * constructor fills the fields from the tuning data, LoadStats lays the stored values over them
 * and SaveStats writes them back, all three by way of one table. The hourly and nightly methods
 * change the fields without minding the range, which the next Update restores.
 */
#include "foundation/needs/player_stats.h"

#include <algorithm>

#include "engine/core/counts.h"
#include "engine/core/random.h"
#include "engine/data/data_files.h"
#include "engine/text/translation.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/money.h"
#include "foundation/skills.h"
#include "player/bag/inventory.h"

namespace foundation {
namespace {

using engine::Key;
using engine::RandomInt;
using engine::Tr;

constexpr float kStarvingSecondsPerHealth = 60;
constexpr float kBearableDirt = 40;
constexpr float kHospitalCharge = 1000;
constexpr float kCaloriesBurntADay = 2000;
constexpr int kCaloriesPerKilogram = 8000;
constexpr float kGamblingBudgets[] = {100, 120, 130, 150, 170, 200, 250, 300};  // from level 1 up

constexpr SkillKey kToiletSkill{"toiletskill"};
constexpr Key<int> kCalorieBalance{"kgsaver"};
constexpr Key<int> kDynamicWeight{"dynamicWeight"};

// A row here is all that the constructor, SaveStats and LoadStats need to handle a field, along
// with its value in the tuning file. Changing a key's text cuts existing saves off from that
// value.
constexpr struct {
  float PlayerStats::*field;
  Key<float> key;
  std::string_view tuningName;
} kSavedStats[] = {
    {&PlayerStats::health, {"playerhealth"}, "health"},
    {&PlayerStats::energy, {"playerEnergy"}, "energy"},
    {&PlayerStats::hunger, {"playerHunger"}, "hunger"},
    {&PlayerStats::hygiene, {"playerHygiene"}, "hygiene"},
    {&PlayerStats::toilet, {"playerToilet"}, "toilet"},
    {&PlayerStats::heat, {"playerHeat"}, "heat"},
    {&PlayerStats::happiness, {"playerHappiness"}, "happiness"},
    {&PlayerStats::gamblingMotivation, {"playerGamblingMotivation"}, "gambling-motivation"},
    {&PlayerStats::gamblingLevel, {"playerGamblingLevel"}, "gambling-level"},
};

/// The first balance that can pay it whole does.
bool TryPayHospital() {
  // The balances are not added together: with 600 in each of the three, none reaches 1000 and
  // nothing is taken.
  return TryPay(kMoney, kHospitalCharge) || TryPay(kCardMoney, kHospitalCharge) ||
         TryPay(kBankMoney, kHospitalCharge);
}

}  // namespace

PlayerStats::PlayerStats(engine::Object& object) : Component(object) {
  const engine::DataNode start = engine::LoadData("tuning/needs.xml");
  for (const auto& stat : kSavedStats) this->*stat.field = start.Get<float>(stat.tuningName);
  start.RejectUnread();
}

void PlayerStats::Update(float dt) {
  if (hunger <= 0) Starve(dt);
  // The flag stays up until the routine ends, so the two seconds for which health is still at 0 do
  // not start a second collapse.
  if (health <= 0 && !dead) StartRoutine(DeadRoutine());
  for (float* need : {&health, &energy, &hunger, &hygiene, &toilet}) *need = std::clamp(*need, 0.0f, 100.0f);
}

void PlayerStats::Starve(float dt) {
  minutesHungerTimer += dt;
  // The timer is kept when the player eats: 45 seconds of starving, a meal and 15 seconds more
  // still cost one point.
  if (minutesHungerTimer < kStarvingSecondsPerHealth) return;
  minutesHungerTimer = 0;
  health -= 1;
  AudioManager::Instance->PlaySound(Clip::stomach, 1);
}

engine::Routine PlayerStats::DeadRoutine() {
  auto& hospitalTxt = Find<engine::Text>("hospitalTxt");
  dead = true;
  hospitalTxt.SetText(Tr("Everything goes dark..."));
  deadPanel.SetActive(true);
  co_await Seconds(0.5f);

  AudioManager::Instance->PlaySound(Clip::bodyFalling, 1);
  co_await Seconds(1.5f);

  AudioManager::Instance->PlaySound(Clip::ambulance, 1);
  // Health has to be above 0 before the flag drops, or the next Update would start the collapse
  // again. The added hunger stops the starving for the same reason.
  health = 50;
  hunger += 20;
  if (TryPayHospital()) {
    hospitalTxt.SetText(Tr("The hospital patches you up, and charges ${0}.", kHospitalCharge));
  } else {
    hospitalTxt.SetText(Tr("The hospital looks into your wallet, and patches you up for free."));
  }
  co_await Seconds(4);

  dead = false;
  deadPanel.SetActive(false);
}

void PlayerStats::OneHourPassed() {
  energy -= 1;
  hunger -= RandomInt(5, 10);
  hygiene -= RandomInt(1, 4);
  toilet += HasLearned(kToiletSkill) ? RandomInt(3, 6) : RandomInt(5, 10);
  for (const player::Slot* worn : player::Inventory::Instance->wearSlots) {
    // Durability counts dirt upwards here, so a garment above 40 is a dirty one. Each such garment
    // takes its own random share of hygiene on top of the hour's.
    if (worn->myItem && worn->durability > kBearableDirt) hygiene -= RandomInt(1, 5);
  }
}

void PlayerStats::Sleep() { energy += RandomInt(90, 99); }

void PlayerStats::RefillGamblingMotivation() {
  // At a level without a budget, what is left of the motivation stays as it is.
  if (const std::optional<float> full = FullGamblingBudget()) gamblingMotivation = *full;
}

std::optional<float> PlayerStats::FullGamblingBudget() const {
  for (int level = 1; level <= std::ssize(kGamblingBudgets); ++level) {
    // The level is a float and has to match a whole number exactly: 3 gives 130, while 0, 2.5 or 9
    // give nothing.
    if (gamblingLevel == level) return kGamblingBudgets[level - 1];
  }
  return std::nullopt;
}

void PlayerStats::WeightChange() {
  kCalorieBalance.Add(static_cast<int>(dailyCalories - kCaloriesBurntADay));
  dailyCalories = 0;
  // Whole-number division drops the fraction towards zero. A balance of 7500 and a day of 3000
  // calories make 8500, which is one kilogram gained; -7900 is still 0, and the balance is carried
  // on. The clamp allows one kilogram a night at most.
  const int kilograms = std::clamp(kCalorieBalance.Get() / kCaloriesPerKilogram, -1, 1);
  if (kilograms == 0) return;
  dynamicWeight = engine::AddWithinRange(dynamicWeight, kilograms);
  // Starts the count afresh after a change of weight, so the 500 left over from 8500 is not
  // carried on.
  kCalorieBalance.Set(0);
}

void PlayerStats::AddTrashEffectToClots() {
  for (player::Slot* worn : player::Inventory::Instance->wearSlots) {
    if (worn->myItem) player::Worsen(worn->durability, 1);
  }
}

void PlayerStats::SaveStats() const {
  for (const auto& stat : kSavedStats) stat.key.Set(this->*stat.field);
  kDynamicWeight.Set(dynamicWeight);
}

void PlayerStats::LoadStats() {
  // A field with nothing stored keeps the value it already has, which after construction is the
  // tuned one.
  for (const auto& stat : kSavedStats) this->*stat.field = stat.key.GetOr(this->*stat.field);
  staticWeight = kStaticWeight.Get();
  // Falls back on the static weight, which therefore has to be read first.
  dynamicWeight = kDynamicWeight.GetOr(staticWeight);
}

}  // namespace foundation
