#include "foundation/day/sleep_manager.h"

#include "foundation/day/save_manager.h"
#include "foundation/day/time_manager.h"
#include "foundation/needs/player_stats.h"
#include "player/player_controller.h"
#include "tests/game_test_base.h"

namespace foundation {
namespace {

using Night = MainSceneTest;
using player::PlayerController;

TEST_F(Night, ItRestsThePlayerAndCountsOneDayHoweverOftenItIsAskedFor) {
  TimeManager::Instance->time = 22.3f;
  PlayerStats::Instance->gamblingLevel = 8;
  Play("need energy 1");
  SleepManager::Instance->Sleep();
  Play("wait 3");
  SleepManager::Instance->Sleep();
  EXPECT_TRUE(PlayerController::Instance->freezed);
  EXPECT_FALSE(HasSavedGame());
  Play(R"(
    expect text "Good night"
    until 3 text "Game saved"
    until 1.5 key gameday == 1
    wait 10
    expect key gameday == 1
    expect key qvdquest7 == 50
    expect text "Day 2"
    expect text "09:1"
    expect need energy >= 91
  )");
  EXPECT_FALSE(PlayerController::Instance->freezed);
  EXPECT_FALSE(TimeManager::Instance->AmiSleeping());
  EXPECT_EQ(PlayerStats::Instance->gamblingMotivation, 300);
}

TEST_F(Night, AContinuedGameIsAsItLeftItButForWhatIsStoredAtOnce) {
  Play("stick 0 0.5 0.5\nwait 1\nneed hunger 42");
  const engine::Vec3 bedside = PlayerController::Instance->playerObj.Position();
  const int weight = ++PlayerStats::Instance->dynamicWeight;
  SleepManager::Instance->Sleep();
  Play(R"(
    until 7 key gameday == 1
    need hunger 5
    set money float 12
    restart
    continue
    wait 1
    expect need hunger == 42
    expect text "$12"
    expect text "Day 2"
  )");
  EXPECT_LT(glm::distance(PlayerController::Instance->playerObj.Position(), bedside), 0.05f);
  EXPECT_EQ(PlayerStats::Instance->dynamicWeight, weight);
  EXPECT_EQ(PlayerStats::Instance->staticWeight, weight - 1);
}

}  // namespace
}  // namespace foundation
