/*
 * Drives the job board from rolled offers to paid shifts and reads the outcome from labels, phone
 * messages, money and player stats. Most tests overwrite one offer's fields, take it with
 * GetToWork, and then raise the hour and sleep events by hand instead of waiting for the clock.
 * The order matters because the scene's singletons are shared: taking a job spends the day's
 * change, and only the sleep event gives it back. The last test goes through a played night and a
 * restart, so it also covers what the save keeps.
 */
#include <fmt/format.h>

#include "computer/jobs/job_king.h"
#include "engine/store/key.h"
#include "engine/ui/text.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/day/time_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"
#include "home/phone/phone.h"
#include "player/player_controller.h"
#include "tests/game_test_base.h"

namespace computer {
namespace {

using foundation::kMoney;
using foundation::PlayerStats;
using foundation::TimeManager;

// The stored wage, read here apart from the board's own fields. Zero stands for no job: QuitJob
// writes it, and LoadJob reads it as "Unemployed".
const engine::Key<int> kHourlyWage{"hourlywage"};

// Counts over the phone's whole message list, so the result is a running total: a second day's
// reminder makes it 2, not 1.
int Reminders() {
  int count = 0;
  for (const auto& message : home::Phone::Instance->allMessages) {
    if (message && message->senderName == "JobKing Inc.") ++count;
  }
  return count;
}

// The references are bound after the base constructor has run, so the main scene and its board
// must exist by then. They belong to that scene, which is why a test that restarts the game cannot
// use this fixture's members afterwards.
class Jobs : public MainSceneTest {
 protected:
  JobKing& board = *JobKing::Instance;
  Work& pizza = *board.works.at(0);

  std::string Shown(std::string_view id) { return board.object.Find<engine::Text>(id).GetText(); }
  std::string Warning() {
    return foundation::WarningTipManager::Instance->object.Find<engine::Text>("destTxt").GetText();
  }

  /// The pizza cook's offer, from a start hour for so many hours, at so much an hour and energy an hour.
  void Take(int start, int hours, int wage, int energy) {
    // Rolled offers are random, so a test fixes the fields it depends on. jobStopTime keeps its
    // rolled value, and the hours of the shift follow from the other two: start 14 for 3 hours
    // gives an end at 17.
    pizza.jobStartTime = start;
    pizza.jobMaxTime = start + hours;
    pizza.jobmoney = wage;
    pizza.jobEnergy = energy;
    pizza.GetToWork();
  }

  // The clock is set before the event is raised, so a listener that reads the time sees the new
  // hour. Hours that are skipped raise nothing.
  void Hour(float time) {
    TimeManager::Instance->time = time;
    TimeManager::Instance->oneHourPassed.Raise();
  }

  // Raises only the event of falling asleep; the tests set the next hour themselves.
  void Night() { foundation::SleepManager::Instance->fellAsleep.Raise(); }
};

TEST_F(Jobs, OffersKeepToTheirRangesAndShowTheWholeShiftsEnergy) {
  ASSERT_EQ(board.works.size(), 6u);
  // Six offers over 200 rounds give 1200 samples, enough to make a range that is off by one very
  // likely to show. The latest possible end is 18 + 4 = 22.
  for (int night = 0; night < 200; ++night) {
    board.JobkingSleepMethod();
    board.RollOffers();
    for (const Work* work : board.works) {
      EXPECT_GE(work->jobmoney, 30);
      EXPECT_LE(work->jobmoney, 49);
      EXPECT_GE(work->jobStartTime, 12);
      EXPECT_LE(work->jobStartTime, 18);
      EXPECT_GE(work->jobStopTime, 2);
      EXPECT_LE(work->jobStopTime, 4);
      EXPECT_EQ(work->jobMaxTime, work->jobStartTime + work->jobStopTime);
      EXPECT_GE(work->jobEnergy, 4);
      EXPECT_LE(work->jobEnergy, 9);
    }
  }
  // The labels must match the last roll. An offer shows the energy of the whole shift: 6 an hour
  // for 3 hours reads "-18", while the board shows a held job's "-6" an hour.
  const Work& offer = pizza;
  EXPECT_EQ(offer.object.Find<engine::Text>("energyTxt").GetText(),
            fmt::format("-{}", offer.jobEnergy * offer.jobStopTime));
  EXPECT_EQ(offer.object.Find<engine::Text>("hourstxt").GetText(),
            fmt::format("{}-{}", offer.jobStartTime, offer.jobMaxTime));
}

TEST_F(Jobs, AJobIsTakenOnceADayAndTheBoardShowsItsEnergyAnHour) {
  EXPECT_EQ(Shown("currentJobTxt"), "Unemployed");
  Take(14, 3, 40, 6);
  // The id is the place in `works` plus one, which leaves 0 free for having no job.
  EXPECT_EQ(board.jobID, 1);
  EXPECT_EQ(Shown("currentJobTxt"), "Pizza cook");
  EXPECT_EQ(Shown("energySpentTxt"), "-6");
  EXPECT_EQ(Shown("workingHoursTxt"), "14-17");
  EXPECT_EQ(Shown("hourlyWageTxt"), "$40");

  // Quitting the same day leaves the day's change spent.
  board.QuitJob();
  EXPECT_EQ(Shown("currentJobTxt"), "Unemployed");
  EXPECT_EQ(kHourlyWage.Get(), 0) << "a quit is kept at once";
  // Being unemployed is not enough to take another job: the change was spent by the first one. The
  // refusal must leave jobID at 0.
  board.works.at(1)->GetToWork();
  EXPECT_EQ(Warning(), "You can't change your job right now.");
  EXPECT_EQ(board.jobID, 0);

  Night();
  board.works.at(1)->GetToWork();
  EXPECT_EQ(board.jobID, 2);
  EXPECT_EQ(Shown("currentJobTxt"), "Cashier");
}

// For a start at 14 the window runs from 14 - 3 = 11 to 14 + 3 = 17, both included. Within it only
// the first hour of the day that is raised sends a message.
TEST_F(Jobs, TheReminderComesOnceAtTheFirstHourWithinThreeHoursOfTheStart) {
  for (float hour = 10; hour <= 20; ++hour) Hour(hour);
  EXPECT_EQ(Reminders(), 0) << "without a job";

  Take(14, 3, 40, 6);
  for (float hour = 9; hour <= 10; ++hour) Hour(hour);
  EXPECT_EQ(Reminders(), 0);
  Hour(11);
  ASSERT_EQ(Reminders(), 1);
  EXPECT_EQ(home::Phone::Instance->allMessages.back()->content,
            "Your Pizza cook job will start at 14:00. Please be at work in time. Your employer can rate your "
            "work.");
  // These hours are still inside the window, so a count that stays at 1 shows that the day's
  // reminder is remembered as sent.
  for (float hour = 12; hour <= 17; ++hour) Hour(hour);
  EXPECT_EQ(Reminders(), 1);

  // A player who sleeps past the reminder's hour hears of it up to three hours after the start.
  Night();
  Hour(17);
  EXPECT_EQ(Reminders(), 2);
  Night();
  // The night allowed a new reminder, but 18 is past the window's last hour.
  Hour(18);
  EXPECT_EQ(Reminders(), 2);
}

TEST_F(Jobs, CheckInRefusesTheWrongPlaceTheWrongHourAndTooLittleEnergy) {
  Take(15, 3, 40, 8);  // a need of 24
  struct Case {
    int place;
    float time;
    float energy;
    std::string_view warning;
  };
  // Each row breaks one condition and keeps the others good. A start at 15 admits from 14 to 16,
  // so 13.59 and 16.01 fall just outside; 4.9 is just under the 5 that is enough to begin.
  const Case refusals[] = {
      {2, 15, 100, "You are not working here"},
      {1, 13.59f, 100, "Start time of your job:15:00"},
      {1, 16.01f, 100, "Please come to work on time. The work has already begun"},
      {1, 15, 4.9f, "The minimum energy required to get started:24"},
  };
  for (const Case& refusal : refusals) {
    // Time and energy are set anew for each row, since the clock goes on during the seconds run at
    // the end of the one before.
    TimeManager::Instance->time = refusal.time;
    PlayerStats::Instance->energy = refusal.energy;
    StartWorkAt(refusal.place);
    EXPECT_EQ(Warning(), refusal.warning) << refusal.time;
    EXPECT_FALSE(player::PlayerController::Instance->freezed);
    game.RunSeconds(3.5f);  // until the warning has gone
  }
}

TEST_F(Jobs, AShiftPassesItsHoursBehindTheFadeAndPaysHalfWhenTired) {
  Take(15, 3, 41, 8);  // a need of 24
  struct Case {
    float time;
    float energy;
    float pay;
  };
  // Both ends of the window; energy equal to the need is full pay, 5 is half, and an odd wage halves to .5.
  const Case shifts[] = {{14, 24, 123}, {16, 5, 61.5f}, {15.3f, 100, 123}};
  for (const Case& shift : shifts) {
    kMoney.Set(10);
    TimeManager::Instance->time = shift.time;
    PlayerStats::Instance->energy = shift.energy;
    StartWorkAt(1);
    game.RunFrames();
    EXPECT_TRUE(player::PlayerController::Instance->freezed);
    // The freeze lasts as long as the shift, so its end marks the moment when pay, clock and
    // energy can be read.
    ASSERT_TRUE(game.RunUntil(5, [] { return !player::PlayerController::Instance->freezed; }));
    game.RunFrames();
    // Full pay is 3 × 41 = 123. With 5 energy it is 61.5, so the second row ends at 71.5.
    EXPECT_FLOAT_EQ(kMoney.Get(), 10 + shift.pay) << shift.time;
    EXPECT_NEAR(TimeManager::Instance->time, shift.time + 3, 0.05f);
    // Energy stops at zero: 5 - 24 gives 0, while 100 - 24 gives 76. The tolerance covers the
    // little time that passes around the shift.
    EXPECT_NEAR(PlayerStats::Instance->energy, std::max(shift.energy - 24, 0.0f), 0.05f);
  }
}

// Holds no references to the board, because its test starts the game itself and later restarts it.
class JobsOverNight : public GameTestBase {};

TEST_F(JobsOverNight, TheHeldJobAndItsDaysReminderComeBackAfterANightAndAContinue) {
  Play("new-game");
  Work& pizza = *JobKing::Instance->works.at(0);
  pizza.jobStartTime = 14;
  pizza.jobMaxTime = 17;
  pizza.jobmoney = 40;
  pizza.jobEnergy = 6;
  pizza.GetToWork();
  Play(
      "walk-to group:bed\npress F\nuntil 2 text \"Good night\"\nuntil 8 text \"Game "
      "saved\"\nrestart\ncontinue");
  // Fetched again after the restart; `pizza` belongs to the board from before it and must not be
  // used from here on.
  JobKing& loaded = *JobKing::Instance;
  EXPECT_EQ(loaded.jobID, 1);
  EXPECT_EQ(loaded.object.Find<engine::Text>("currentJobTxt").GetText(), "Pizza cook");
  EXPECT_EQ(loaded.object.Find<engine::Text>("workingHoursTxt").GetText(), "14-17");
  for (float hour = 10; hour <= 17; ++hour) {
    TimeManager::Instance->time = hour;
    TimeManager::Instance->oneHourPassed.Raise();
  }
  EXPECT_EQ(Reminders(), 1);

  // A game saved without a job shows none.
  kHourlyWage.Set(0);
  // The wage must be cleared before this call, since LoadJob decides from it whether a job is
  // held.
  loaded.LoadJob();
  EXPECT_EQ(loaded.object.Find<engine::Text>("currentJobTxt").GetText(), "Unemployed");
  EXPECT_EQ(loaded.jobID, 0);
}

}  // namespace
}  // namespace computer
