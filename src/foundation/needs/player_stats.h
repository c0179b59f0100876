#pragma once

#include <optional>

#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/store/key.h"

namespace foundation {

/// The body weight that the game began with, in kilograms.
inline constexpr engine::Key<int> kStaticWeight{"staticweight"};

/// The player's needs and body. Features change the fields as they like: every frame brings the five needs
/// back to between 0 and 100.
class PlayerStats : public engine::Component, public engine::Shared<PlayerStats> {
 public:
  /// Sits on the collapse screen.
  explicit PlayerStats(engine::Object& object);

  void OneHourPassed();
  /// The night's rest.
  void Sleep();
  /// Gives the day its budget for bets, by the gambling level.
  void RefillGamblingMotivation();
  /// The most that the day's budget for bets can be at this gambling level: none at a level that has none.
  std::optional<float> FullGamblingBudget() const;
  /// Adds the day's calories to the balance that is carried from night to night, and that to the weight.
  void WeightChange();
  /// A point of dirt on every garment worn, as a bin is searched. None gets dirtier than the worst.
  void AddTrashEffectToClots();

  void SaveStats() const;
  void LoadStats();

  float health = 0;
  float energy = 0;
  float hunger = 0;  // fullness: 0 is starving
  float hygiene = 0;
  float toilet = 0;  // the urge: high is bad
  float heat = 0;    // degrees, as felt
  float happiness = 0;
  float gamblingMotivation = 0;
  float gamblingLevel = 0;
  float dailyCalories = 0;
  int staticWeight = 0;
  int dynamicWeight = 0;

 private:
  void Update(float dt) override;
  void Starve(float dt);
  engine::Routine DeadRoutine();

  engine::Object& deadPanel = Find("deadPanel");
  bool dead = false;
  float minutesHungerTimer = 0;  // seconds of starving since it last cost health
};

}  // namespace foundation
