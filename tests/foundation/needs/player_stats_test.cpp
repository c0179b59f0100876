/*
 * Checks how needs fall by the hour, how starving drains health, who pays after a collapse and how
 * calories become weight. Some tests call the hourly or nightly step directly, while others let a
 * script run the game clock. Within a test the cases share one PlayerStats and one store, so each
 * sets what it depends on or builds on the case before.
 */
#include "foundation/needs/player_stats.h"

#include "engine/core/random.h"
#include "foundation/money.h"
#include "tests/game_test_base.h"

namespace foundation {
namespace {

class Needs : public MainSceneTest {
 protected:
  PlayerStats& stats = *PlayerStats::Instance;
};

TEST_F(Needs, AnHourWearsThemWithinTheirRanges) {
  using Levels = std::array<float, 4>;
  // Scripted draws of 0 and 99 give both ends of each range. From 50, hunger loses 5 to 9 and
  // hygiene 1 to 3, while energy always loses 1. Toilet gains 5 to 9 at skill 4, but only 3 to 5
  // at skill 5.
  const struct {
    double draw;
    int toiletSkill;
    Levels after;
  } cases[] = {{0, 4, {49, 45, 49, 55}},
               {99, 4, {49, 41, 47, 59}},
               {0, 5, {49, 45, 49, 53}},
               {99, 5, {49, 41, 47, 55}}};
  for (const auto& [draw, toiletSkill, after] : cases) {
    stats.energy = stats.hunger = stats.hygiene = stats.toilet = 50;
    engine::Key<int>{"toiletskill"}.Set(toiletSkill);
    engine::Random::Instance->Script({draw, draw, draw});
    stats.OneHourPassed();
    EXPECT_EQ((Levels{stats.energy, stats.hunger, stats.hygiene, stats.toilet}), after);
  }
}

TEST_F(Needs, EachMinuteOfStarvingCostsHealthAndABiteOnlyPausesTheCount) {
  // Forty seconds of starving and another 19.5 after the bite make 59.5, so health is still 100,
  // the cap applied to 250. The sixtieth second takes one point.
  Play(R"(
    need health 250
    need hunger -5
    wait 40
    expect need hunger == 0
    need hunger 50
    wait 5
    need hunger 0
    wait 19.5
    expect need health == 100
    until 1 need health == 99
  )");
  EXPECT_EQ(LastSound(), "stomach");
}

TEST_F(Needs, AfterACollapseTheFirstBalanceThatCanPayTheHospitalDoes) {
  using Balances = std::array<float, 3>;
  // The balances are cash, card and bank, and the bill is 1000. One balance must cover it alone:
  // 999 in each pays nothing, although together they would suffice.
  const struct {
    Balances before, after;
  } cases[] = {{{1000, 5000, 5000}, {0, 5000, 5000}},
               {{999, 1000, 5000}, {999, 0, 5000}},
               {{999, 999, 5000}, {999, 999, 4000}},
               {{999, 999, 999}, {999, 999, 999}}};
  for (const auto& [before, after] : cases) {
    kMoney.Set(before[0]), kCardMoney.Set(before[1]), kBankMoney.Set(before[2]);
    Play(R"(
      need hunger 10
      need health -3
      until 1 text "You collapsed"
      until 6.2 no-text "You collapsed"
      wait 0.2
      expect need health == 50
      expect need hunger == 30
    )");
    EXPECT_EQ((Balances{kMoney.Get(), kCardMoney.Get(), kBankMoney.Get()}), after);
  }
}

TEST_F(Needs, CaloriesAddUpToKilogramsOverTheNights) {
  // The cases build on each other. A night adds the calories minus 2000, so thirteen nights of
  // 2600 give 7800; one more reaches 8400, which adds a kilogram and clears the balance. Three
  // nights without food give -6000, and the fourth takes a kilogram off.
  const struct {
    float calories;
    int nights, kilograms, balance;
  } cases[] = {{2600, 13, 0, 7800}, {2000, 1, 0, 7800}, {2600, 1, 1, 0}, {0, 3, 0, -6000}, {0, 1, -1, 0}};
  for (const auto& [calories, nights, kilograms, balance] : cases) {
    const int before = stats.dynamicWeight;
    for (int night = 0; night < nights; ++night) stats.dailyCalories += calories, stats.WeightChange();
    EXPECT_EQ(stats.dynamicWeight - before, kilograms);
    EXPECT_EQ(engine::Key<int>{"kgsaver"}.Get(), balance);
  }
}

}  // namespace
}  // namespace foundation
