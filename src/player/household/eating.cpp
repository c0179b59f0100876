/*
 * Turns food and pills into changes of the player's stats, with popups and sounds. Skills are
 * looked up at each meal, so a newly learned one counts from the next bite.
 */
#include "player/household/eating.h"

#include "engine/core/random.h"
#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/info_manager.h"
#include "foundation/needs/player_stats.h"
#include "foundation/skills.h"
#include "player/ray/actions.h"

namespace player {
namespace {

using engine::RandomInt;
using foundation::AudioManager;
using foundation::Clip;
using foundation::HasLearned;
using foundation::InfoManager;
using foundation::InfoType;
using foundation::PlayerStats;

constexpr engine::Key<int> kLifetimeCalories{"lifetimecalories"};
constexpr foundation::SkillKey kSatisfyingSkill{"satisfyingskill"};
constexpr foundation::SkillKey kEnergyFoodSkill{"energyfoodskill"};

constexpr float kSpoiledFrom = 40;
constexpr float kHarmPerSpoilage = 0.35f;
constexpr float kPillHealth = 50;

}  // namespace

void Eat(const Item& food, float spoilage) {
  PlayerStats& stats = *PlayerStats::Instance;
  const float fullness = food.food + (HasLearned(kSatisfyingSkill) ? RandomInt(5, 10) : 0);
  stats.hunger += fullness;
  stats.dailyCalories += food.calories;
  // The lifetime count is whole, so the fraction is dropped: 120.7 calories add 120 here, but
  // 120.7 to the daily count.
  kLifetimeCalories.Add(static_cast<int>(food.calories));
  stats.happiness += food.happiness;
  stats.toilet += RandomInt(15, 25);
  // The skill raises only the lower bound, from 5 to 10.
  const float energy = RandomInt(HasLearned(kEnergyFoodSkill) ? 10 : 5, 20);
  stats.energy += energy;
  InfoManager::Instance->SetInfo(InfoType::hunger, fullness);
  InfoManager::Instance->SetInfo(InfoType::energy, energy);

  // Harm starts with a jump, as it counts from zero and not from the threshold: 39 does nothing,
  // 40 costs 14 health and 100 costs 35.
  if (spoilage >= kSpoiledFrom) {
    stats.health -= spoilage * kHarmPerSpoilage;
    AudioManager::Instance->PlaySound(Clip::cough, 1, 1.5f);
  }
  AudioManager::Instance->PlaySound(Clip::eat, 1);
}

void SwallowPill(const Item&, float) {
  PlayerStats::Instance->health += kPillHealth;
  InfoManager::Instance->SetInfo(InfoType::health, kPillHealth);
  AudioManager::Instance->PlaySound(Clip::pillBottle, 1);
}

void UseFood(Parts& food) {
  if (!Offer(foundation::Prompt::F, engine::Tr("Press to Eat Food"))) return;
  // For food, durability serves as the spoilage, so a higher value is worse. It is read before the
  // object is discarded.
  Eat(food.item, food.durability);
  food.Discard();
}

}  // namespace player
