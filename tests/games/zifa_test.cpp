#include <stdexcept>
#include <string>

#include "computer/desktop/computer_camera.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/panel_stats.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/store/key.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"
#include "games/zifa/in_game.h"
#include "games/zifa/team.h"
#include "games/zifa/zifa_page.h"
#include "player/player_controller.h"
#include "tests/computer/desktop_test_base.h"
#include "tests/engine/stage_test_base.h"

namespace games::zifa {
namespace {

using State = InGame::InGameState;

/// The football game, just started in its window at the running computer, waiting for the local kick-off.
class Football : public DesktopTest {
 protected:
  Football() {
    computer::ComputerCamera::Instance->OpenComputerPanel(window);
    Play("wait 0.5\ntap @StartNewGameButton");
    window.object.Find<engine::Progress>("loadingSlider").SetValue(99);
    Play("wait 0.1");
  }

  std::string Shown(std::string_view id) const { return window.object.Find<engine::Text>(id).GetText(); }
  engine::Object& Root() const { return window.object.Require<ZifaPage>().gameRoot; }

  /// Plays on from the kick-off, the local taker passing.
  void KickOff() {
    Play("key K 0.2\nwait 0.6");
    ASSERT_EQ(match.state, State::PLAYING);
  }

  void BallInto(engine::Object& volume, engine::Vec3 offset = engine::Vec3(0)) {
    match.ball->object.SetPosition(volume.Position() + offset);
    volume.Require<engine::ContactListener>().OnTriggerEnter(match.ball->object);
  }
  engine::Object& Volume(std::string_view name, float zSign) const {
    for (const auto& child : Root().Children()) {
      if (child->name == name && child->Position().z * zSign > 0) return *child;
    }
    throw std::logic_error("no such volume");
  }

  engine::Object& TouchLine() const { return Root().Find("touchLine"); }

  static computer::PanelStats& Window() {
    for (const auto& window : computer::MonitorCanvasObj::Instance->object.Find("windows").Children()) {
      if (window->name == "zifa") return window->Require<computer::PanelStats>();
    }
    throw std::logic_error("no window of the football game");
  }

  computer::PanelStats& window = Window();
  InGame& match = Window().object.Require<ZifaPage>().gameRoot.Find<InGame>("match");
};

TEST_F(Football, TheLocalSideKicksOffOnThePassAndTheClockRunsOnlyInPlay) {
  EXPECT_EQ(Shown("scoreTxt"), "0 - 0");
  EXPECT_EQ(match.state, State::PREPARE_TO_KICK_OFF);
  EXPECT_EQ(Player::kickOffer, match.passer);
  Play("wait 2");
  EXPECT_EQ(match.state, State::PREPARE_TO_KICK_OFF) << "the player's taker waits for Pass";
  EXPECT_EQ(Shown("timeTxt"), "00:00");
  KickOff();
  EXPECT_EQ(Player::kickOffer, nullptr);
  Play("wait 3");
  EXPECT_NE(Shown("timeTxt"), "00:00");
  match.state = State::GOAL;
  const std::string stopped = Shown("timeTxt");
  match.timeToChangeState = 100;
  Play("wait 2");
  EXPECT_EQ(Shown("timeTxt"), stopped) << "a restart does not advance the clock";
}

TEST_F(Football, AGoalCountsOnceThenTheSideThatConcededKicksOffAtOnce) {
  KickOff();
  engine::Object& visitorsGoal = Volume("goal", 1);
  BallInto(visitorsGoal);
  EXPECT_EQ(match.state, State::GOAL);
  EXPECT_EQ(match.scoreLocal, 1);
  BallInto(visitorsGoal);
  EXPECT_EQ(match.scoreLocal, 1) << "the ball in the goal again during the pause scores nothing";
  Play("wait 0.1");
  EXPECT_EQ(Shown("scoreTxt"), "1 - 0");
  Play("wait 5.7");
  EXPECT_EQ(match.state, State::GOAL);
  Play("wait 0.5");
  EXPECT_EQ(match.state, State::PLAYING) << "the computer's taker passes as soon as he stands ready";
  EXPECT_EQ(match.scoreVisiting, 0);
}

TEST_F(Football, HalfTimeComesAtFortySixAndFullTimeEndsTheMatchInItsWindow) {
  KickOff();
  auto& clock = Root().Require<ScorerTimeHUD>();
  clock.timeMatch = 45 * 60 + 30;
  Play("wait 0.05");
  EXPECT_EQ(match.firstHalf, 1);
  EXPECT_EQ(match.state, State::PLAYING) << "nothing happens at 45:00";
  clock.timeMatch = 46 * 60;
  Play("wait 0.05");
  EXPECT_EQ(match.firstHalf, 2);
  const engine::Vec3 taker = match.passer_oponent->object.Position();
  EXPECT_LT(glm::distance(engine::Vec2(taker.x, taker.z), engine::Vec2(0, -1)), 0.5f)
      << "the visitors kick off the second half";
  Play("wait 0.5");
  EXPECT_EQ(match.state, State::PLAYING);
  match.scoreLocal = 2;
  match.scoreVisiting = 1;
  clock.timeMatch = 90 * 60 + 50;
  Play("wait 0.1");
  EXPECT_FALSE(match.fullTime) << "90:00 is still play";
  clock.timeMatch = 91 * 60;
  Play("wait 0.1");
  EXPECT_TRUE(match.fullTime);
  EXPECT_EQ(engine::Key<int>{"ScoreLocal"}.Get(), 2);
  EXPECT_EQ(engine::Key<int>{"ScoreVisit"}.Get(), 1);
  EXPECT_FALSE(Root().IsActive()) << "the match ends in its window; the game scene goes on";
  EXPECT_TRUE(window.object.Find("fullTimePanel").IsActive());
  EXPECT_EQ(Shown("finalScoreTxt"), "2 - 1");
  EXPECT_TRUE(player::PlayerController::Instance) << "the day is not lost";

  Play("tap @StartNewGameButton");
  window.object.Find<engine::Progress>("loadingSlider").SetValue(99);
  Play("wait 0.1");
  EXPECT_FALSE(match.fullTime);
  EXPECT_EQ(Shown("scoreTxt"), "0 - 0");
  EXPECT_EQ(Shown("timeTxt"), "00:00");
  EXPECT_EQ(match.state, State::PREPARE_TO_KICK_OFF);
  EXPECT_EQ(Player::kickOffer, match.passer);
}

TEST_F(Football, AThrowInGoesToTheSideThatDidNotTouchTheBallLastAndTheUnknownToucherIsTheComputer) {
  KickOff();
  const struct {
    Player* last;
    Team* throwing;
  } cases[] = {
      {nullptr, match.team1}, {match.team1->players[3], match.team2}, {match.team2->players[3], match.team1}};
  for (const auto& [last, throwing] : cases) {
    match.state = State::PLAYING;
    match.ball->RB.SetKinematic(false);
    match.lastTouched = last;
    for (Team* team : {match.team1, match.team2}) {
      for (Player* player : team->players) player->timeToBeSelectable = 5;  // the pause counts for nothing
    }
    BallInto(TouchLine());
    EXPECT_EQ(match.state, State::THROW_IN);
    Play("wait 2.05");
    ASSERT_NE(match.candidateToThrowIn, nullptr);
    EXPECT_EQ(match.candidateToThrowIn->team, throwing);
    EXPECT_EQ(match.state, State::THROW_IN_CHASING);
    EXPECT_TRUE(match.ball->RB.IsKinematic());
  }
  // The player's throw waits for Pass; the computer's goes after three seconds.
  Play("wait 1");
  EXPECT_EQ(match.state, State::THROW_IN_CHASING);
  Play("key K 0.1\nwait 0.1");
  EXPECT_EQ(match.state, State::PLAYING);
}

TEST_F(Football, TheVisitorsGoalLineGivesACornerAndTheOtherAGoalKick) {
  KickOff();
  const engine::Vec3 besideTheGoal{-14, 0, 0};
  BallInto(Volume("goalLine", 1), besideTheGoal);
  Play("wait 2.05");
  ASSERT_EQ(match.state, State::CORNER_CHASING);
  EXPECT_EQ(match.candidateToThrowIn->team, match.team1);
  Play("key K 0.1\nwait 0.1");
  EXPECT_EQ(match.state, State::PLAYING);

  BallInto(Volume("goalLine", -1), besideTheGoal);
  EXPECT_EQ(match.goalKeeperToAct, match.team1->players.front());
  Play("wait 2.1");
  EXPECT_EQ(match.state, State::PLAYING) << "the goal kick gives play back at once";
  EXPECT_TRUE(match.ball->RB.IsKinematic());
}

TEST_F(Football, QuittingAndStartingAgainGoesOnWithTheSameMatch) {
  KickOff();
  BallInto(Volume("goal", 1));
  Play("wait 7\ntap @QuitGameButton\nwait 3");
  EXPECT_FALSE(Root().IsActive());
  const float played = Root().Require<ScorerTimeHUD>().timeMatch;
  Play("tap @StartNewGameButton");
  window.object.Find<engine::Progress>("loadingSlider").SetValue(99);
  Play("wait 0.1");
  EXPECT_TRUE(Root().IsActive());
  EXPECT_EQ(Shown("scoreTxt"), "1 - 0");
  EXPECT_GE(Root().Require<ScorerTimeHUD>().timeMatch, played);
  EXPECT_FALSE(match.fullTime);
}

TEST_F(Football, ReleasingShootArmsAShotThatWaitsForTheBall) {
  KickOff();
  auto& keys = Root().Require<InputManager>();
  Play("key L 0.3\nwait 0.1");
  EXPECT_TRUE(keys.bShootButtonFinished);
  Play("wait 1");
  EXPECT_TRUE(keys.bShootButtonFinished) << "it stays armed until a carrier shoots";
}

TEST_F(Football, ATeamWhoseMenAreAllPausedHasNoActivePlayer) {
  KickOff();
  Play("wait 0.6");
  for (Player* player : match.team2->players) player->timeToBeSelectable = 3;
  Play("wait 0.6");
  EXPECT_EQ(match.team2->inputPlayer, nullptr);
  EXPECT_NE(match.team1->inputPlayer, nullptr);
}

TEST_F(Football, TheKeysThatItBindsMoveTheFootballerAndNotThePlayer) {
  KickOff();
  Play("wait 0.6");
  Player& steered = *match.team1->inputPlayer;
  const engine::Vec3 player = player::PlayerController::Instance->object.Position();
  const engine::Vec3 footballer = steered.object.Position();
  Play("key D 1");
  EXPECT_GT(glm::distance(steered.object.Position(), footballer), 1.5f);
  EXPECT_THAT(player::PlayerController::Instance->object.Position(), engine::IsNear(player, 0.01f));
}

}  // namespace
}  // namespace games::zifa
