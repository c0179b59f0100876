/*
 * Plays the football game in its desktop window and checks its referee logic, its clock and the
 * behaviour of the men on the pitch. The fixture starts a match that waits for the local kick-off;
 * most situations are then set up by placing the ball or a man and calling a volume's contact
 * handler directly. InGame keeps the state of play, and the waits let its pauses run out. The
 * ball's owner and the kick-off taker are static, shared by both teams, so tests that need a
 * certain owner set it themselves. Negative z is the local team's end, positive z the visitors'.
 */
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
  // Leaves the match in PREPARE_TO_KICK_OFF. Loading is cut short through the slider, and the last
  // wait gives the match time to set up its taker.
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
    // K is Pass. The wait covers the taker's kick before play counts as begun. A failed ASSERT
    // leaves only this helper, so the calling test still runs on.
    Play("key K 0.2\nwait 0.6");
    ASSERT_EQ(match.state, State::PLAYING);
  }

  void BallInto(engine::Object& volume, engine::Vec3 offset = engine::Vec3(0)) {
    // The ball is moved first because the handler may look at where it is; calling the handler
    // spares rolling it there. The offset shifts it within a wide volume, for example to one side
    // of the goal.
    match.ball->object.SetPosition(volume.Position() + offset);
    volume.Require<engine::ContactListener>().OnTriggerEnter(match.ball->object);
  }
  // The volumes at the two ends share a name, and the sign of z tells them apart: 1 for the
  // visitors' end, -1 for the local one.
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
  // The same match object serves from one start to the next, so the reference stays valid after
  // quitting or after full time.
  InGame& match = Window().object.Require<ZifaPage>().gameRoot.Find<InGame>("match");
};

TEST_F(Football, TheLocalSideKicksOffOnThePassAndTheClockRunsOnlyInPlay) {
  EXPECT_EQ(Shown("scoreTxt"), "0 - 0");
  EXPECT_EQ(match.state, State::PREPARE_TO_KICK_OFF);
  // One static pointer holds the taker for both sides; it is null again once the ball has been
  // kicked.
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
  // A pause of 100 outlasts the two seconds waited here, so the state cannot turn back to play and
  // start the clock again.
  match.timeToChangeState = 100;
  Play("wait 2");
  EXPECT_EQ(Shown("timeTxt"), stopped) << "a restart does not advance the clock";
}

TEST_F(Football, AGoalCountsOnceThenTheSideThatConcededKicksOffAtOnce) {
  KickOff();
  // The goal at positive z is the visitors', so a ball in it counts for the local side.
  engine::Object& visitorsGoal = Volume("goal", 1);
  BallInto(visitorsGoal);
  EXPECT_EQ(match.state, State::GOAL);
  EXPECT_EQ(match.scoreLocal, 1);
  BallInto(visitorsGoal);
  EXPECT_EQ(match.scoreLocal, 1) << "the ball in the goal again during the pause scores nothing";
  Play("wait 0.1");
  EXPECT_EQ(Shown("scoreTxt"), "1 - 0");
  // With the 0.1 before it this makes 5.8 seconds, still within the pause; at 6.3 the visitors
  // have already kicked off, with no key pressed.
  Play("wait 5.7");
  EXPECT_EQ(match.state, State::GOAL);
  Play("wait 0.5");
  EXPECT_EQ(match.state, State::PLAYING) << "the computer's taker passes as soon as he stands ready";
  EXPECT_EQ(match.scoreVisiting, 0);
}

TEST_F(Football, HalfTimeComesAtFortySixAndFullTimeEndsTheMatchInItsWindow) {
  KickOff();
  auto& clock = Root().Require<ScorerTimeHUD>();
  // The clock counts match seconds, so a half is skipped by writing to it: 45 * 60 + 30 = 2730
  // stands for 45:30, where the first half still runs. The change comes at 46 * 60 = 2760.
  clock.timeMatch = 45 * 60 + 30;
  Play("wait 0.05");
  EXPECT_EQ(match.firstHalf, 1);
  EXPECT_EQ(match.state, State::PLAYING) << "nothing happens at 45:00";
  clock.timeMatch = 46 * 60;
  Play("wait 0.05");
  EXPECT_EQ(match.firstHalf, 2);
  // Only x and z are compared, since height says nothing about his place. He must stand within
  // half a unit of (0, -1), next to the centre spot.
  const engine::Vec3 taker = match.passer_oponent->object.Position();
  EXPECT_LT(glm::distance(engine::Vec2(taker.x, taker.z), engine::Vec2(0, -1)), 0.5f)
      << "the visitors kick off the second half";
  Play("wait 0.5");
  EXPECT_EQ(match.state, State::PLAYING);
  match.scoreLocal = 2;
  match.scoreVisiting = 1;
  // 90:50 is still play; the second half, like the first, runs through its extra minute and ends
  // at 91:00.
  clock.timeMatch = 90 * 60 + 50;
  Play("wait 0.1");
  EXPECT_FALSE(match.fullTime) << "90:00 is still play";
  clock.timeMatch = 91 * 60;
  Play("wait 0.1");
  EXPECT_TRUE(match.fullTime);
  // The result is stored under these keys as well as shown in the panel.
  EXPECT_EQ(engine::Key<int>{"ScoreLocal"}.Get(), 2);
  EXPECT_EQ(engine::Key<int>{"ScoreVisit"}.Get(), 1);
  EXPECT_FALSE(Root().IsActive()) << "the match ends in its window; the game scene goes on";
  EXPECT_TRUE(window.object.Find("fullTimePanel").IsActive());
  EXPECT_EQ(Shown("finalScoreTxt"), "2 - 1");
  EXPECT_TRUE(player::PlayerController::Instance) << "the day is not lost";

  // Starting after full time resets the same match object, unlike starting after a quit in
  // mid-match, which continues it.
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
  // With no known toucher team1 throws, as if team2 had touched the ball last. The order of the
  // cases counts: the last one leaves the throw with team1, which the steps after the loop depend
  // on.
  const struct {
    Player* last;
    Team* throwing;
  } cases[] = {
      {nullptr, match.team1}, {match.team1->players[3], match.team2}, {match.team2->players[3], match.team1}};
  for (const auto& [last, throwing] : cases) {
    // The case before left the state at THROW_IN_CHASING and the ball kinematic, so both are put
    // back before the ball goes out again.
    match.state = State::PLAYING;
    match.ball->RB.SetKinematic(false);
    match.lastTouched = last;
    for (Team* team : {match.team1, match.team2}) {
      // Five seconds outlast the 2.05 waited below, so nobody is free to be chosen, and a thrower
      // must be found all the same.
      for (Player* player : team->players) player->timeToBeSelectable = 5;  // the pause counts for nothing
    }
    BallInto(TouchLine());
    EXPECT_EQ(match.state, State::THROW_IN);
    // THROW_IN lasts about two seconds; after it the thrower is named and the ball is held still
    // for him.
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
  // Fourteen units sideways from the middle of the line, clear of the goal mouth.
  const engine::Vec3 besideTheGoal{-14, 0, 0};
  BallInto(Volume("goalLine", 1), besideTheGoal);
  Play("wait 2.05");
  ASSERT_EQ(match.state, State::CORNER_CHASING);
  EXPECT_EQ(match.candidateToThrowIn->team, match.team1);
  Play("key K 0.1\nwait 0.1");
  EXPECT_EQ(match.state, State::PLAYING);

  BallInto(Volume("goalLine", -1), besideTheGoal);
  // The keeper, first in his team's list, is named as soon as the ball crosses, before the pause
  // has run.
  EXPECT_EQ(match.goalKeeperToAct, match.team1->players.front());
  Play("wait 2.1");
  EXPECT_EQ(match.state, State::PLAYING) << "the goal kick gives play back at once";
  // The state is PLAYING while the ball is still held, so the state alone does not tell whether
  // the ball is free to roll.
  EXPECT_TRUE(match.ball->RB.IsKinematic());
}

TEST_F(Football, QuittingAndStartingAgainGoesOnWithTheSameMatch) {
  KickOff();
  BallInto(Volume("goal", 1));
  // Seven seconds outlast the goal pause, so the clock is running again when the game is quit.
  Play("wait 7\ntap @QuitGameButton\nwait 3");
  EXPECT_FALSE(Root().IsActive());
  // Read while the game is closed. The comparison below is not for equality, as the clock may
  // advance in the 0.1 seconds after the return.
  const float played = Root().Require<ScorerTimeHUD>().timeMatch;
  Play("tap @StartNewGameButton");
  window.object.Find<engine::Progress>("loadingSlider").SetValue(99);
  Play("wait 0.1");
  EXPECT_TRUE(Root().IsActive());
  EXPECT_EQ(Shown("scoreTxt"), "1 - 0");
  EXPECT_GE(Root().Require<ScorerTimeHUD>().timeMatch, played);
  EXPECT_FALSE(match.fullTime);
}

// A man who runs into a touch-line volume turns back, unless he carries the ball; into a goal-line one only
// while somebody else carries it. Outside play the volumes let everyone be.
TEST_F(Football, AManWhoRunsOffThePitchTurnsBackButTheCarrierGoesOn) {
  KickOff();
  Player& carrier = *match.team1->players[3];
  Player& runner = *match.team2->players[3];
  engine::Object& goalLine = Volume("goalLine", 1);
  // Two cases differ only by volume: with the ball free, the goal line lets the runner through.
  // The third repeats the first outside play, where he is left alone.
  const struct {
    engine::Object* volume;
    State state;
    Player* owner;
    Player* entering;
    bool turnsBack;
  } cases[] = {
      {&TouchLine(), State::PLAYING, &carrier, &runner, true},
      {&TouchLine(), State::PLAYING, &carrier, &carrier, false},
      {&TouchLine(), State::THROW_IN_CHASING, &carrier, &runner, false},
      {&goalLine, State::PLAYING, &carrier, &runner, true},
      {&goalLine, State::PLAYING, nullptr, &runner, false},
      {&goalLine, State::PLAYING, &carrier, &carrier, false},
  };
  for (const auto& [volume, state, owner, entering, turnsBack] : cases) {
    match.state = state;
    Ball::owner = owner;
    // Turning back sets both fields, so they are cleared for each case; otherwise the result of an
    // earlier case would pass for this one's.
    entering->go_origin = false;
    entering->timeToBeSelectable = -1;
    volume->Require<engine::ContactListener>().OnTriggerEnter(entering->object);
    const auto where = [&] { return fmt::format("{} {}", volume->name, static_cast<int>(state)); };
    EXPECT_EQ(entering->go_origin, turnsBack) << where();
    EXPECT_EQ(entering->timeToBeSelectable > 0, turnsBack) << where() << ": he may not be chosen for a while";
    EXPECT_EQ(match.state, state) << where() << ": only the ball changes the play";
  }
}

TEST_F(Football, ReleasingShootArmsAShotThatWaitsForTheBall) {
  KickOff();
  // With no owner, and the ball fixed far away, nobody can take it and use up the armed shot.
  Ball::owner = nullptr;
  match.ball->RB.SetKinematic(true);
  match.ball->object.SetPosition({-20, 0.2f, 30});  // far from every red
  auto& keys = Root().Require<InputManager>();
  // L is Shoot: the release after 0.3 seconds arms the shot, and the flag must still be set more
  // than a second later.
  Play("key L 0.3\nwait 0.1");
  EXPECT_TRUE(keys.bShootButtonFinished);
  Play("wait 1");
  EXPECT_TRUE(keys.bShootButtonFinished) << "it stays armed until a carrier shoots";
}

TEST_F(Football, ATeamWhoseMenAreAllPausedHasNoActivePlayer) {
  KickOff();
  Play("wait 0.6");
  // A pause of 3 outlasts the 0.6 seconds that follow. The result is a null inputPlayer even in
  // open play, so code that uses it has to expect that.
  for (Player* player : match.team2->players) player->timeToBeSelectable = 3;
  Play("wait 0.6");
  EXPECT_EQ(match.team2->inputPlayer, nullptr);
  EXPECT_NE(match.team1->inputPlayer, nullptr);
}

TEST_F(Football, TheKeysThatItBindsMoveTheFootballerAndNotThePlayer) {
  KickOff();
  Play("wait 0.6");
  // The man is held by reference, so the distance is measured on him even if the team chooses
  // another while he runs.
  Player& steered = *match.team1->inputPlayer;
  const engine::Vec3 player = player::PlayerController::Instance->object.Position();
  const engine::Vec3 footballer = steered.object.Position();
  Play("key D 1");
  EXPECT_GT(glm::distance(steered.object.Position(), footballer), 1.5f);
  EXPECT_THAT(player::PlayerController::Instance->object.Position(), engine::IsNear(player, 0.01f));
}

TEST_F(Football, TheKickOffStaysWithItsReceiverAndNeverRollsTowardTheOwnGoal) {
  // Pass is held for 0.3 seconds, and the state is read without further waiting, so the key may
  // still be down when play begins. K also tackles, hence the check on the receiver's clip.
  Play("wait 1.5\nkey K 0.3");
  EXPECT_EQ(match.state, State::PLAYING);
  EXPECT_EQ(match.team1->inputPlayer, match.passed) << "the man it goes to waits for it";
  EXPECT_NE(match.passed->animator.ClipName(), "tackle") << "the Pass that kicked off does not tackle too";
  Play("wait 3");
  // The local goal lies toward negative z, so a ball kept by its receiver stays above -8.
  EXPECT_GT(match.ball->object.Position().z, -8);
  EXPECT_EQ(match.scoreVisiting, 0);
}

TEST_F(Football, AShotOrPassLeavesTheFootEvenWithTheStickLetGo) {
  // L shoots and K passes; each gets a match of its own, since NewMatch at the end of the pass
  // brings the kick-off back.
  for (const char* button : {"L", "K"}) {
    Play("wait 1.5");
    KickOff();
    Player& carrier = *match.passed;
    // He has to be both the owner of the ball and the steered man, or the key would not make him
    // kick.
    Ball::owner = &carrier;
    match.team1->timeToSelectAgain = -5;
    match.team1->inputPlayer = &carrier;
    Play("wait 0.3");
    carrier.FaceTowards(carrier.object.Position() + engine::Vec3(1, 0, 0));  // toward nobody
    Play(std::string("key ") + button + " 0.1\nwait 0.6");
    EXPECT_NE(Ball::owner, &carrier) << button;
    // Losing the owner alone could mean a dropped ball; the distance shows that it was really
    // kicked.
    EXPECT_GT(glm::distance(match.ball->object.Position(), carrier.object.Position()), 2.5f) << button;
    match.NewMatch();
  }
}

TEST_F(Football, EachKeeperDivesTowardTheSideTheShotComesIn) {
  KickOff();
  for (const float end : {-1.0f, 1.0f}) {
    // The cast is unchecked and relies on the keeper being first in the list of players.
    GoalKeeper& keeper = static_cast<GoalKeeper&>(*(end < 0 ? match.team1 : match.team2)->players.front());
    for (const float side : {-1.0f, 1.0f}) {
      // A kinematic body ignores velocity, so the ball is freed before each shot.
      match.ball->RB.SetKinematic(false);
      const float startX = keeper.object.Position().x;
      for (const auto& child : Root().Children()) {
        const engine::Vec3 at = child->Position();
        // Keeps the high-dive volumes in one quarter of the pitch: a negative product means the
        // wrong end or the wrong side.
        if (child->name != "diveHigh" || at.z * end < 0 || at.x * side < 0) continue;
        match.ball->object.SetPosition(at);
        match.ball->RB.SetVelocity({0, 0, end * 25});
        child->Require<engine::ContactListener>().OnTriggerEnter(match.ball->object);
      }
      // The ball goes back to the centre at rest, so the keeper's movement comes from the trigger
      // alone and no goal interrupts the round.
      match.ball->object.SetPosition({0, 0.2f, 0});
      match.ball->RB.SetVelocity({});
      Play("wait 0.7");
      // Multiplying by side makes both directions positive: a move of -2 to the negative side
      // gives 2, which passes, while a dive the wrong way gives a negative number.
      EXPECT_GT((keeper.object.Position().x - startX) * side, 1.5f) << "end " << end << " side " << side;
      // The keeper is put back and given time to finish his dive before the next shot, which reads
      // its own startX.
      keeper.object.SetPosition(keeper.resetPosition);
      Play("wait 1.5");
    }
  }
}

TEST_F(Football, ThePlayersKeeperNearestTheBallGoesWhereTheStickPoints) {
  KickOff();
  GoalKeeper& keeper = static_cast<GoalKeeper&>(*match.team1->players.front());
  // Deep in the local half, so that the keeper is the man near the ball.
  match.ball->object.SetPosition({14, 0.2f, -20});
  match.team1->timeToSelectAgain = -5;
  match.team1->inputPlayer = &keeper;
  const engine::Vec3 from = keeper.object.Position();
  Play("key W 0.5");
  const engine::Vec3 moved = keeper.object.Position() - from;
  // The dot product takes the part of his movement along the match's forward direction, so
  // sideways steps do not count.
  EXPECT_GT(glm::dot(moved, match.object.Forward()), 1.5f) << "up on the stick is toward the far touch line";
  // Above 0 means that he faces less than 90 degrees away from the ball.
  EXPECT_GT(glm::dot(keeper.object.Forward(), match.ball->object.Position() - keeper.object.Position()), 0)
      << "he keeps facing the ball";
}

TEST_F(Football, TheHintTellsWhatTheRedsRestartWaitsFor) {
  const auto shows = [&](std::string_view id) { return window.object.Find(id).IsActiveInTree(); };
  EXPECT_TRUE(shows("kickOffHint"));
  KickOff();
  EXPECT_FALSE(shows("passHint"));
  // The visitors score at the local end, so the restart belongs to the reds and must wait for
  // Pass. The pause takes about 6 seconds: at 5 no hint shows, at 6.5 the one for the kick-off
  // does.
  BallInto(Volume("goal", -1));
  Play("wait 5");
  EXPECT_FALSE(shows("passHint")) << "the goal pause";
  Play("wait 1.5");
  EXPECT_TRUE(shows("kickOffHint")) << "after the visitors scored the reds kick off";
  KickOff();
  // A last touch by team2 gives the throw to team1, the side that needs a hint.
  match.lastTouched = match.team2->players[3];
  BallInto(TouchLine());
  Play("wait 2.1");
  EXPECT_TRUE(shows("throwInHint"));
  EXPECT_FALSE(shows("kickOffHint"));
  Play("key K 0.1\nwait 0.1");
  EXPECT_FALSE(shows("passHint"));
}

TEST_F(Football, TheCameraStopsShortOfTheStandsBehindAGoalAndOfTheGrassBelowTheNearTouchLine) {
  KickOff();
  const engine::Object& rig = Root().Find("cameraRig");
  for (const float end : {-1.0f, 1.0f}) {
    Ball::owner = nullptr;
    // Without an owner and kinematic, the ball stays where it is put while the camera settles.
    match.ball->RB.SetKinematic(true);
    match.ball->object.SetPosition({0, 0.2f, end * 33});
    Play("wait 1.5");
    // Multiplied by end, the same limits serve both goals: with the ball at 33 the rig must stop
    // between 10 and 24.
    EXPECT_GT(rig.Position().z * end, 10) << "it follows the ball toward the goal";
    EXPECT_LT(rig.Position().z * end, 24) << "and stops before the stand fills the picture";
  }
  // The ball is still kinematic from the loop. Positive x leads to the near touch line, and the
  // rig must stay well short of the ball's 21.
  match.ball->object.SetPosition({21, 0.2f, 0});
  Play("wait 1.5");
  EXPECT_GT(rig.Position().x, 8);
  EXPECT_LT(rig.Position().x, 17) << "the near touch line stays near the bottom of the picture";
}

}  // namespace
}  // namespace games::zifa
