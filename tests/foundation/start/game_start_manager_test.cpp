/*
 * Covers the first seconds of a new game and of a continued one: the wake-up, the alarm, the
 * locked front door, the shot outside and the starting values. Tests write keys to the store first
 * and then call EnterMain, because the scene decides from them whether there is an opening. The
 * door opens only when the wake-up is over and the alarm has been stopped, in whichever order
 * these come.
 */
#include "foundation/day/time_manager.h"
#include "home/house/door.h"
#include "home/phone/phone.h"
#include "player/player_controller.h"
#include "tests/game_test_base.h"

namespace foundation {
namespace {

class StartUp : public GameTestBase {
 protected:
  void EnterMain() {
    engine::Stage::Instance->LoadScene("Main");
    game.RunFrames(2);
  }

  static bool IsFrozen() { return player::PlayerController::Instance->freezed; }
  // The door is looked up on each call, so the answer belongs to the scene that is loaded now.
  static bool DoorIsLocked() { return engine::SceneRoot().Find<home::Door>("home1/frontDoor").isLocked; }

  /// Steps into the trigger outside the front door from within the house, and tells whether a shot was heard.
  bool HearsAShot() {
    // The player is put one unit behind the trigger and then 1.3 in front of it, measured in the
    // trigger's own space. The wait after each step gives the game time to react.
    for (const engine::Vec3& spot : {engine::Vec3(0, 0, -1), engine::Vec3(0, 0, 1.3f)}) {
      const engine::Object& doorway = engine::SceneRoot().Find("revolverTrigger");
      player::PlayerController::Instance->playerObj.SetPosition(doorway.ToWorld(spot));
      Play("wait 4");
    }
    const auto& sounds = engine::Audio::Instance->RecentSounds();
    const auto shotsSoFar = std::ranges::count(sounds, "revolverSfx");
    // Earlier shots stay in the list, so only a rise since the last call counts. The exchange
    // hands back the old count and stores the new one.
    return shotsSoFar > std::exchange(shots, shotsSoFar);
  }

  std::ptrdiff_t shots = 0;
};

TEST_F(StartUp, ANewGameGetsItsMoneyAndWakesThePlayerAfterEightSeconds) {
  // The status is spelt with a capital G here, which does not count as a saved game, so the
  // opening still runs.
  Play("set savedgamestatus string Gameissaved\nset playergender string woman");
  EnterMain();
  Play(R"(
    expect key money > 900
    expect key money < 920
    expect key cardmoney >= 700
    expect key cardmoney < 850
    expect key staticweight >= 55
    expect key staticweight < 68
    expect key generaldaycount == 1
    expect key streamerpoint == 1
    wait 7.8
  )");
  EXPECT_TRUE(IsFrozen());
  EXPECT_TRUE(DoorIsLocked());
  EXPECT_TRUE(TimeManager::Instance->AmiSleeping());

  Play("wait 0.3");
  EXPECT_FALSE(IsFrozen());
  EXPECT_TRUE(DoorIsLocked()) << "the alarm still rings";
  Play("tap @CloseAlarm");
  EXPECT_FALSE(DoorIsLocked());
  Play(R"(
    expect text "Your phone: the alarm"
    wait 3.7
    expect no-text "Day 1"
    until 0.6 text "Day 1"
    until 0.6 text "Talk to Tovrin"
  )");
  EXPECT_TRUE(HearsAShot());
  EXPECT_FALSE(HearsAShot());
  Play(R"(
    expect text "Your phone: the alarm"
    press phone
    expect no-text "Your phone: the alarm"
  )");
}

TEST_F(StartUp, AnAlarmStoppedDuringTheWakeUpOpensTheDoorAsItEnds) {
  EnterMain();
  Play("wait 2");
  // The alarm stops at 2 seconds, yet the door must stay locked at 7.8 and be open at 8.1, after
  // the wake-up.
  home::PhoneManager::Instance->CloseAlarm();
  Play("wait 5.8");
  EXPECT_TRUE(DoorIsLocked());
  Play("wait 0.3");
  EXPECT_FALSE(DoorIsLocked());
}

TEST_F(StartUp, AContinuedGameHasNoOpeningAndSurvivesMissingOrBadValues) {
  // The health has the wrong type and becomes 100. The page number -7 leads to the first page,
  // while the valid money of 3 is kept and not replaced by a new game's sum.
  Play(R"(
    set savedgamestatus string gameissaved
    set money float 3
    set playerhealth string none
    set questpanelnumber int -7
  )");
  EnterMain();
  EXPECT_FALSE(IsFrozen());
  EXPECT_FALSE(DoorIsLocked());
  EXPECT_FALSE(HearsAShot());
  Play(R"(
    expect key money == 3
    expect need health == 100
    expect text "Talk to Tovrin"
  )");

  // One past the last page would mean that every quest is done.
  Play("set questpanelnumber int 99");
  EnterMain();
  Play("until 1 text \"Talk to Tovrin\"\nexpect no-text \"All quests are done\"");
}

}  // namespace
}  // namespace foundation
