/*
 * Puts the player to bed in the main scene and checks what the night changes, what the save brings
 * back and how damaged records are handled. A test calls Sleep directly, then lets a script wait
 * for the day key or the saved message before it looks at results. Restart and continue follow
 * only after that wait, because the save happens during the night and not inside the call.
 */
#include "foundation/day/sleep_manager.h"

#include "engine/core/log.h"
#include "engine/store/key.h"

#include "foundation/day/save_manager.h"
#include "foundation/day/time_manager.h"
#include "foundation/needs/player_stats.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "player/items/saved_objects.h"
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
  // The second request comes three seconds into the same night. The script then waits ten seconds
  // after the day key reaches 1, so a second count would show up as 2.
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
  // The increment puts the dynamic weight one above the static one, so the last check tells the
  // two apart after loading: the static weight must come back as weight - 1.
  const int weight = ++PlayerStats::Instance->dynamicWeight;
  SleepManager::Instance->Sleep();
  // Hunger is changed to 5 after the night's save and returns to the saved 42. Money set at the
  // same point stays 12, as it lives in the store directly.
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

TEST_F(Night, ItKeepsWhatLiesLooseAndAContinueSkipsWhatNoLongerExists) {
  const player::AllGameObjets& catalogue = *player::AllGameObjets::Instance;
  const engine::Vec3 ahead = PlayerController::Instance->playerObj.ToWorld({0, 0.5f, 1});
  for (const char* id : {"food1", "food2"}) {
    catalogue.Spawn(*catalogue.FindItem(id), {ahead, {}}).object.name = fmt::format("Loose{}", id);
  }
  SleepManager::Instance->Sleep();
  Play("until 7 key gameday == 1");

  // The record of the first now names an item that a later version of the game has dropped.
  for (int number = 1; number <= player::SavedObjects::kRecords; ++number) {
    const std::string record = fmt::format("SavedObjects{}", number);
    if (!engine::Key<std::string>("refName").Of(record).Is("Loosefood1")) continue;
    engine::Key<std::string>("itemid").Of(record).Set("food0");
  }
  engine::Key<std::string>("savemyslot").Numbered(3).Set("food0");
  std::vector<std::string> lines;
  const engine::LogCapture capture(
      [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  Play(R"(
    restart
    continue
    wait 1
    expect thing name:Loosefood2
    expect no-thing name:Loosefood1
  )");
  // Two places now name food0, the loose object's record and cell 3, hence two messages.
  // Loosefood2 must still appear, so one bad record may not stop the rest.
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("there is no item 'food0'")).Times(2));
  EXPECT_THAT(lines, testing::Contains(testing::StartsWith("Cell 3 is skipped")));
}

// A spoilt file may hold any count of nights.
TEST_F(Night, ACountOfNightsOutOfRangeStillShowsADayAndGrowsNoFurther) {
  // The day shown is the stored count plus one. 2147483647 is the largest int, so neither the text
  // nor the next night may add to it; -5 is treated as 0, which gives Day 1 and then Day 2.
  const struct {
    int stored;
    const char *shown, *afterNight;
  } cases[] = {{2147483647, "Day 2147483647", "Day 2147483647"}, {-5, "Day 1", "Day 2"}};
  for (const auto& [stored, shown, afterNight] : cases) {
    kGameDay.Set(stored);
    engine::Stage::Instance->LoadScene("Main");
    game.WaitForPlayer();
    game.StopTheAlarm();
    Play(fmt::format("until 10 text \"{}\"", shown));
    SleepManager::Instance->Sleep();
    Play(fmt::format("until 10 text \"Game saved\"\nuntil 5 text \"{}\"", afterNight));
    EXPECT_GE(kGameDay.Get(), 0);
  }
}

}  // namespace
}  // namespace foundation
