/*
 * Drives the car-ball game in its desktop window and checks the controls, goals, ball, bot and
 * camera. The fixture opens the window and starts a match, and the tests then put the cars and the
 * ball at chosen spots, let a short time pass with Play and read back positions, speeds and
 * inputs. Because the simulation keeps running during Play, tolerances allow for the distance
 * covered in the wait. Tests that measure the player's car usually park the bot first, so that it
 * does not join in.
 */
#include <stdexcept>
#include <string>

#include "computer/apps/computer_panel.h"
#include "computer/desktop/computer_camera.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/panel_stats.h"
#include "computer/hardware/case.h"
#include "computer/hardware/equipment.h"
#include "engine/core/math.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"
#include "games/manuel_camera_renderer.h"
#include "games/rocketsoccer/rocket_cars.h"
#include "games/rocketsoccer/rocket_soccer.h"
#include "player/player_controller.h"
#include "tests/computer/desktop_test_base.h"
#include "tests/engine/stage_test_base.h"

namespace games {
namespace {

using engine::Vec3;

/// The car-ball game, just started in its window at the running computer.
class CarBall : public DesktopTest {
 protected:
  // The frame rate is noted before the window opens, so that a later test can tell whether opening
  // or starting the game changed it.
  CarBall() {
    frameRateBefore = engine::Time::Instance->targetFrameRate;
    computer::ComputerCamera::Instance->OpenComputerPanel(window);
    Play("wait 0.5");
    Start();
  }

  void Start() {
    Play("tap @StartNewGameButton");
    // Fills the loading bar by hand instead of waiting for it; the short wait after it lets the
    // page see the full bar and show the match.
    window.object.Find<engine::Progress>("loadingSlider").SetValue(99);
    Play("wait 0.05");
  }

  RocketSoccer& Match() const { return window.object.Require<RocketSoccerPage>().rocketSoccer; }
  CarController& Player() const { return Match().playerCar; }
  BotCarController& Bot() const { return Match().botRocketCar; }
  RocketBall& Ball() const { return Match().object.Find<RocketBall>("ball"); }

  /// Puts a car somewhere, still, with its wheels on the pitch.
  static void Place(RocketCar& car, Vec3 at, Vec3 degrees = {}) {
    // The angles are in degrees with the heading in the middle: 0 faces +Z and 180 faces -Z. Both
    // velocities are cleared after the move, or the car would go on with the motion it had at its
    // old place.
    car.object.SetPose({at, engine::Euler(degrees)});
    car.rb.SetVelocity({});
    car.rb.SetAngularVelocity({});
  }
  void PlaceBall(Vec3 at, Vec3 velocity = {}) const {
    Ball().object.SetPosition(at);
    Ball().rb.SetVelocity(velocity);
    Ball().rb.SetAngularVelocity({});
  }
  /// The bot stays out of the way.
  void ParkBot() const {
    Bot().carEnum = static_cast<CarEnums>(1);
    Place(Bot(), {12, 0.05f, 18});
  }

  std::string Shown(std::string_view id) const { return window.object.Find<engine::Text>(id).GetText(); }

  static computer::PanelStats& Window() {
    for (const auto& window : computer::MonitorCanvasObj::Instance->object.Find("windows").Children()) {
      if (window->name == "rocketsoccer") return window->Require<computer::PanelStats>();
    }
    throw std::logic_error("no window of the car-ball game");
  }

  // Bound before the constructor's body, which opens this very window.
  computer::PanelStats& window = Window();
  int frameRateBefore = 0;
};

TEST_F(CarBall, TheKeysThatItBindsDriveTheCarAndNotThePlayer) {
  ParkBot();
  const Vec3 player = player::PlayerController::Instance->object.Position();
  const Vec3 car = Player().object.Position();
  Play("key W 2");
  EXPECT_GT(Player().object.Position().z, car.z + 3) << "the car faces the red gate, along +Z";
  Play("key Space 1.5");
  EXPECT_LT(Player().Speed(), 3) << "Space brakes";
  // Read after the braking, so that only the turn made with D is measured. The comparison goes
  // through DeltaAngle rather than a subtraction, as a heading can wrap round. W comes again first
  // to give the car some speed to turn with.
  const float heading = engine::EulerAngles(Player().object.Rotation()).y;
  Play("key W 1.5\nkey D 1.5");
  EXPECT_GT(engine::DeltaAngle(heading, engine::EulerAngles(Player().object.Rotation()).y), 10)
      << "D steers right";
  EXPECT_THAT(player::PlayerController::Instance->object.Position(), engine::IsNear(player, 0.01f));
}

TEST_F(CarBall, AGoalScoresForTheOtherColourAndPlacesBallAndCarsAgainAtTheirSpeed) {
  // The scores add up over the cases, so their order matters: a ball in the gate at +Z gives blue
  // a point, one at -Z gives red a point, and the match runs 1-0, 1-1, 2-1.
  const struct {
    float gateZ;
    int blue, red;
  } cases[] = {{24.5f, 1, 0}, {-24.5f, 1, 1}, {24.5f, 2, 1}};
  for (const auto& [gateZ, blue, red] : cases) {
    // Speed() does not read on the same scale as the body's velocity: a car set to 8 here must
    // show more than 20 after the goal.
    Player().rb.SetVelocity({0, 0, 8});
    Bot().rb.SetVelocity({0, 0, -8});
    PlaceBall({0, 1.2f, gateZ}, {0, 0, 3});
    Play("wait 0.05");
    EXPECT_EQ(Match().blueTeamScore, blue) << gateZ;
    EXPECT_EQ(Match().redTeamScore, red) << gateZ;
    EXPECT_THAT(Ball().object.Position(), engine::IsNear(Vec3(0, 1.05f, 0), 0.1f));
    EXPECT_LT(glm::length(Ball().rb.Velocity()), 0.5f);
    // At a velocity of 8 a car covers 0.4 in the 0.05 s that were played, so 0.6 still shows that
    // it was put back at its start.
    EXPECT_LT(std::abs(Player().object.Position().z - Match().playerCarStartPos.position.z), 0.6f);
    EXPECT_LT(std::abs(Bot().object.Position().z - Match().botCarStartPos.position.z), 0.6f);
    EXPECT_GT(Player().Speed(), 20) << "the cars keep their speed";
    EXPECT_GT(Bot().Speed(), 20);
  }
  EXPECT_EQ(Shown("bluePointTxt"), "2");
  EXPECT_EQ(Shown("redPointTxt"), "1");
  EXPECT_TRUE(window.object.Find("goalBanner").IsActiveInTree());
  // The banner from the third goal has to go by itself within 2.5 s.
  Play("wait 2.5");
  EXPECT_FALSE(window.object.Find("goalBanner").IsActiveInTree());
}

TEST_F(CarBall, QuittingAndStartingAgainShowsNoughtsWithTheCarsPlacedAndTheBallWhereItWas) {
  // The scores are written straight into the match, to have something other than noughts to clear
  // without playing goals.
  Match().blueTeamScore = 3;
  Match().redTeamScore = 2;
  Place(Player(), {5, 0.05f, 5});
  Place(Bot(), {-5, 0.05f, -5});
  PlaceBall({6, 1.05f, -8});
  Play("wait 0.05\ntap @QuitGameButton\nwait 0.05");
  Start();
  Play("wait 0.05");
  EXPECT_EQ(Shown("bluePointTxt"), "0");
  EXPECT_EQ(Shown("redPointTxt"), "0");
  EXPECT_THAT(Player().object.Position(), engine::IsNear(Match().playerCarStartPos.position, 0.3f));
  // The bot gets more room than the player's car because it drives off by itself, while no key is
  // pressed for the player.
  EXPECT_THAT(Bot().object.Position(), engine::IsNear(Match().botCarStartPos.position, 0.6f));
  EXPECT_THAT(Ball().object.Position(), engine::IsNear(Vec3(6, 1.05f, -8), 0.3f));
}

TEST_F(CarBall, ThePlayerJumpsAtMostOnceASecond) {
  ParkBot();
  Play("wait 1");
  const float ground = Player().object.Position().y;
  // The jump comes at about 0 s and the second press at about 0.6 s, inside the same second. The
  // last wait brings the time to about 1.35 s, when jumping must be allowed again.
  Play("key \"Mouse Right\"\nwait 0.3");
  EXPECT_GT(Player().object.Position().y, ground + 0.5f);
  EXPECT_FALSE(Player().jumpable);
  Play("wait 0.3");
  Play("key \"Mouse Right\"\nwait 0.05");
  EXPECT_LT(Player().rb.Velocity().y, 1) << "no second jump within the second";
  Play("wait 0.7");
  EXPECT_TRUE(Player().jumpable);
}

TEST_F(CarBall, RightingTheCarPutsItOnItsWheelsWithItsHeading) {
  ParkBot();
  // Laid on its side with a heading of 40, then given a second to come to rest. Righting must
  // clear the roll at once but keep the heading, which is checked again after 2 s on the wheels.
  Place(Player(), {0, 1.2f, -5}, {0, 40, 90});
  Play("wait 1");
  Play("key R\nwait 0.02");
  const Vec3 angles = engine::EulerAngles(Player().object.Rotation());
  EXPECT_NEAR(engine::DeltaAngle(0, angles.z), 0, 1);
  Play("wait 2");
  EXPECT_GT(Player().object.Up().y, 0.95f);
  EXPECT_NEAR(engine::DeltaAngle(40, engine::EulerAngles(Player().object.Rotation()).y), 0, 5);
}

TEST_F(CarBall, TheBotSteersToTheSideThatTheBallIsOn) {
  const struct {
    float left, mid, right;
    // The three numbers are distances to the ball, and a side wins only if it is smaller than both
    // others. Ties go to the middle: 1, 1, 3 gives "mid", and so does 2, 3, 2, where the middle is
    // even the farthest.
    std::string_view side;
  } sides[] = {{1, 2, 3, "left"}, {3, 2, 1, "right"}, {2, 1, 3, "mid"}, {1, 1, 3, "mid"}, {2, 3, 2, "mid"}};
  for (const auto& [left, mid, right, side] : sides)
    EXPECT_EQ(BotCarController::BallSide(left, mid, right), side);

  // The bot faces -Z, so its left is +X.
  const struct {
    Vec3 ball;
    float steering;
  } cases[] = {{{6, 1.05f, 10}, -1}, {{-6, 1.05f, 10}, 1}, {{0, 1.05f, 2}, 0}};
  for (const auto& [ball, steering] : cases) {
    Place(Bot(), {0, 0.05f, 12}, {0, 180, 0});
    PlaceBall(ball);
    Play("wait 0.05");
    EXPECT_EQ(Bot().horizontalInput, steering) << ball.x;
    EXPECT_EQ(Bot().verticalInput, 1) << ball.x;
  }
}

TEST_F(CarBall, TheBotJumpsAtABallStraightAheadAtMostEveryTenSeconds) {
  // A game started afresh, with the ball to the bot's side, so that it has not jumped at kick-off.
  Play("tap @QuitGameButton\nwait 0.05");
  // Placed before the start, which works because starting a match leaves the ball where it was.
  PlaceBall({-8, 1.05f, 12});
  Start();
  Play("wait 0.5");
  EXPECT_TRUE(Bot().jumpable) << "a ball to its side is not jumped at";
  PlaceBall({0, 1.05f, 10.5f});
  Play("wait 0.1");
  EXPECT_TRUE(Bot().jumpable) << "nor one within 3 m";
  // Puts the ball 10 straight ahead of the bot, beyond the 3 within which it does not jump.
  Place(Bot(), {0, 0.05f, 12}, {0, 180, 0});
  PlaceBall({0, 1.05f, 2});
  Play("wait 0.05");
  EXPECT_FALSE(Bot().jumpable);
  // With the 0.05 s already played this makes 9.85 s, just short of ten; the next 0.3 s passes it.
  Play("wait 9.8");
  EXPECT_FALSE(Bot().jumpable);
  Play("wait 0.3");
  // The bot may have jumped again as soon as it was allowed to, which clears the flag once more,
  // so an upward speed counts as well.
  EXPECT_TRUE(Bot().jumpable || Bot().rb.Velocity().y > 1);
}

TEST_F(CarBall, ABotStuckAtAWallBacksOutAndOnceFreeDrivesOn) {
  PlaceBall({0, 1.05f, -18});
  Place(Bot(), {8, 0.05f, 20.2f}, {0, 0, 0});  // facing the wall beside the red gate, its back to the ball
  bool backedOut = false;
  // Looks every 0.05 s for at most 2 s, so that the moment of reversing is caught and not only its
  // outcome.
  for (int step = 0; step < 40 && !backedOut; ++step) {
    Play("wait 0.05");
    backedOut = Bot().verticalInput == -1;
    if (backedOut) {
      EXPECT_TRUE(Bot().botstuckControl.stuck);
    }
  }
  EXPECT_TRUE(backedOut) << "it reverses once it stands against the wall";
  // It goes on backing out past a walking pace while its front is still at the wall.
  bool fasterBack = false;
  for (int step = 0; step < 40 && Bot().botstuckControl.stuck; ++step) {
    Play("wait 0.05");
    // One look that finds both at once is enough, since the result is kept through the rest of the
    // loop.
    fasterBack |= Bot().verticalInput == -1 && Bot().botSpeed > BotCarController::kStandingSpeed;
  }
  EXPECT_TRUE(fasterBack);
  Play("wait 7");
  EXPECT_FALSE(Bot().botstuckControl.stuck);
  EXPECT_EQ(Bot().verticalInput, 1);
  EXPECT_LT(Bot().object.Position().z, 17) << "it has turned away from the wall toward the ball";
}

// Calls the contact handlers by hand, with no physics step between. Two things enter and one
// leaves, so one is still inside and the bot must stay stuck; a plain flag cleared at each exit
// would fail here.
TEST_F(CarBall, TheBotsFrontStaysStuckUntilTheLastThingInItHasLeft) {
  auto& front = static_cast<engine::ContactListener&>(Bot().botstuckControl);
  front.OnTriggerEnter(Player().object);
  front.OnTriggerEnter(Ball().object);
  front.OnTriggerExit(Ball().object);
  EXPECT_TRUE(Bot().botstuckControl.stuck);
  front.OnTriggerExit(Player().object);
  EXPECT_FALSE(Bot().botstuckControl.stuck);
}

TEST_F(CarBall, TheBotGetsBackOnItsWheelsFromItsSideButNotFromItsRoof) {
  PlaceBall({0, 1.05f, -18});
  // A roll of 90 lays the bot on its side, and 180 puts it on its roof, where its up axis must
  // still point down after the same 1.5 s.
  Place(Bot(), {0, 0.9f, 12}, {0, 180, 90});
  Play("wait 1.5");
  EXPECT_GT(Bot().object.Up().y, 0.9f);
  Place(Bot(), {0, 1.6f, 12}, {0, 180, 180});
  Play("wait 1.5");
  EXPECT_LT(Bot().object.Up().y, -0.9f);
}

TEST_F(CarBall, ABallHitByACarGoesAtTheCarsSpeedAndOneHitByAStandingCarStops) {
  ParkBot();
  Place(Player(), {0, 0.05f, -6});
  Play("wait 1");
  // The ball rolls at 6 toward a car whose centre is 4 away. It could cover 2.4 in the 0.4 s, so
  // the sizes of the two bodies make them meet within the wait.
  PlaceBall({0, 1.05f, -2}, {0, 0, -6});
  Play("wait 0.4");
  EXPECT_LT(glm::length(Ball().rb.Velocity()), 0.3f) << "the standing car's speed of 0 times the force";

  PlaceBall({0, 1.05f, 2});
  Play("key W 1.5");
  // Taken when the key is let go, after the hit. Half a second later the ball must still have nine
  // tenths of this speed along +Z.
  const float carSpeed = glm::length(Player().rb.Velocity());
  Play("wait 0.5");
  EXPECT_GT(Ball().rb.Velocity().z, carSpeed * 0.9f);
}

TEST_F(CarBall, TheBallComesBackOffTheBoards) {
  ParkBot();
  Place(Player(), {0, 0.05f, -12});
  // With nothing in its way the ball would be near x 22.4 after 1.2 s, from 8 plus 12 times 1.2.
  // Staying under 14 and moving back along -X shows that the boards returned it.
  PlaceBall({8, 1, 0}, {12, 0, 0});
  Play("wait 1.2");
  EXPECT_LT(Ball().rb.Velocity().x, -3);
  EXPECT_LT(Ball().object.Position().x, 14);
}

TEST_F(CarBall, TheCameraFollowsBehindTheCarAboveThePitchAndShortOfTheStands) {
  ParkBot();
  const engine::Object& camera = Match().object.Find("rocketCamera");
  // The third vector is where the camera belongs: 7.2 behind the car and 3.1 above it, so a car at
  // height 1.6 gives 4.7. The last case is the limit: 7.2 behind z -20 would be -27.2, but the
  // camera stops at -26.
  const struct {
    Vec3 car, degrees, near;
  } cases[] = {
      {{0, 0.05f, 0}, {0, 0, 0}, {0, 3.15f, -7.2f}},
      {{0, 0.05f, 0}, {0, 90, 0}, {-7.2f, 3.15f, 0}},
      {{0, 1.6f, 0}, {0, 0, 180}, {0, 4.7f, -7.2f}},  // on its roof, and the camera stays over the pitch
      {{10, 0.05f, -20}, {0, 0, 0}, {10, 3.15f, -26}},
  };
  for (const auto& [car, degrees, near] : cases) {
    Place(Player(), car, degrees);
    Play("wait 3");
    // The car may drift during the 3 s, so its movement since it was placed is added to the
    // expected camera position.
    EXPECT_THAT(camera.Position(), engine::IsNear(Player().object.Position() - car + near, 0.6f))
        << degrees.y;
    // A positive product means that the car lies before the camera and not behind it.
    EXPECT_GT(glm::dot(camera.Forward(), Player().object.Position() - camera.Position()), 0);
  }
}

TEST_F(CarBall, ThePictureTakesTheRateOfTheCaseAndTheGameKeepsItsFrameRate) {
  const computer::Case& box = *computer::CaseOn(*computer::ComputerPanel::Instance->currentTable);
  EXPECT_FLOAT_EQ(Match().manualCameraRenderir.fps,
                  box.CaseValue() * ManuelCameraRenderer::kFramesPerCaseValue);
  EXPECT_EQ(engine::Time::Instance->targetFrameRate, frameRateBefore);
}

}  // namespace
}  // namespace games
