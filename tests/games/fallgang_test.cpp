/*
 * Plays the obstacle game in its desktop window with buttons and keys and checks how the course
 * answers. The fixture finds the window and its page, opens the panel, and gives short ways to the
 * bean's trunk, the reset point, the water and the loading bar. All tests but the first begin with
 * Start, since the course is inactive until the bar has filled. Play lets game time pass, so
 * values read on both sides of it show movement, while checks made straight after a direct call
 * see the state before any further frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "computer/desktop/computer_camera.h"
#include "computer/desktop/panel_stats.h"
#include "computer/hardware/case.h"
#include "computer/hardware/monitor.h"
#include "engine/physics/active_ragdoll.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/progress.h"
#include "games/fallgang/fall_gang_game_page.h"
#include "games/fallgang/fall_gang_object.h"
#include "games/fallgang/player_out_of_bounds.h"
#include "games/manuel_camera_renderer.h"
#include "player/desk/table.h"
#include "player/items/parts.h"
#include "player/player_controller.h"
#include "tests/computer/desktop_test_base.h"
#include "tests/engine/stage_test_base.h"

namespace games {
namespace {

using engine::Vec3;

/// Seated at the running computer with the obstacle game's window open, before the course is started.
class FallGangTest : public DesktopTest {
 protected:
  // Throwing here fails the test before its body runs, because the member that holds the window is
  // a reference and cannot be left unset.
  static computer::PanelStats& Window() {
    for (const auto& window : engine::SceneRoot().Find("windows").Children()) {
      if (window->name == "fallgang") return window->Require<computer::PanelStats>();
    }
    throw std::runtime_error("no window of the obstacle game");
  }

  FallGangTest() {
    computer::ComputerCamera::Instance->OpenComputerPanel(window);
    Play("wait 0.1");
  }

  /// Starts by the window's button, through the whole of its loading bar.
  void Start() {
    // The bar gains 3.5 a second up to 99, which takes about 28.3 s, so 29 s leaves the course
    // running for a little under a second.
    page.StartFallGame();
    Play("wait 29");
  }

  engine::Object& Bean() const { return page.ragdoll.object; }
  Vec3 Trunk() const { return page.ragdoll.Root().Position(); }
  engine::Object& ResetPoint() const { return page.fallGang.Find("resetPoint"); }
  PlayerOutOfBounds& Water() const { return page.fallGang.Find<PlayerOutOfBounds>("outOfBounds"); }
  float Bar() const { return window.object.Find<engine::Progress>("loadingSlider").Value(); }
  bool Shown(std::string_view id) const { return window.object.Find(id).IsActive(); }
  /// How far the trunk is from the reset point, along the ground.
  float FromResetPoint() const {
    // Height is left out, so a trunk straight above the reset point counts as 0 away.
    const Vec3 gap = Trunk() - ResetPoint().Position();
    return glm::length(engine::Vec2(gap.x, gap.z));
  }
  const computer::Case& SeatedCase() const {
    return computer::ComputerCamera::Instance->_monitor->_table->_case->object.Require<computer::Case>();
  }

  // Must stay declared before page, whose initialiser reads it. Both are bound before the
  // constructor's body opens the panel.
  computer::PanelStats& window = Window();
  FallGangGamePage& page = window.object.Require<FallGangGamePage>();
};

TEST_F(FallGangTest, TheBarFillsOnceAWindowShowsAndSetsOnlyTheCamerasRateFromTheCase) {
  const int frameRate = engine::Time::Instance->targetFrameRate;
  page.StartFallGame();
  // After 27 s the bar stands near 94.5 and is still loading; the 2 s that follow carry it past
  // 99.
  Play("wait 27");
  EXPECT_TRUE(Shown("loadingPanel")) << "3.5 a second, up to 99";
  EXPECT_FALSE(page.fallGang.IsActive());
  Play("wait 2");
  for (const char* shown : {"gamePanel", "black", "GameRawImage"}) EXPECT_TRUE(Shown(shown)) << shown;
  EXPECT_FALSE(Shown("loadingPanel"));
  EXPECT_TRUE(page.fallGang.IsActive());
  EXPECT_FLOAT_EQ(page.renderer.fps, SeatedCase().CaseValue() * 13);
  EXPECT_GT(page.renderer.fps, 0);
  EXPECT_EQ(engine::Time::Instance->targetFrameRate, frameRate)
      << "the game's frame rate is the camera's own";
  EXPECT_EQ(engine::Time::Instance->scale, 1);

  page.QuitFallGame();
  Play("wait 0.1");
  EXPECT_TRUE(page.fallGang.IsActive()) << "the course stays, under the title page";
  EXPECT_FALSE(Shown("gamePanel"));
  EXPECT_FALSE(Shown("black"));
  EXPECT_TRUE(Shown("menu"));
  page.StartFallGame();
  Play("wait 0.1");
  EXPECT_TRUE(Shown("gamePanel")) << "the bar was left full, so it comes at once";

  window.ClosePanel();
  Play("wait 0.1");
  EXPECT_FALSE(page.fallGang.IsActive()) << "nothing of it runs behind a closed window";
  computer::ComputerCamera::Instance->OpenComputerPanel(window);
  Play("wait 0.1");
  EXPECT_EQ(Bar(), 0);
  page.StartFallGame();
  Play("wait 1");
  EXPECT_TRUE(Shown("loadingPanel")) << "a window shown again loads from the start";
}

TEST_F(FallGangTest, TheKeysItBindsWalkTheBeanOnlyWhileThePlayerSitsAtTheGame) {
  Start();
  Play("wait 1");
  // The player's own place is kept too, to show that W reaches the bean alone and does not also
  // walk the player away from the desk.
  const Vec3 walker = player::PlayerController::Instance->object.Position();
  const Vec3 bean = Trunk();
  Play("key W 1");
  EXPECT_GT(Trunk().z - bean.z, 2.5f) << "ahead, the way the camera looks";
  EXPECT_LT(glm::distance(player::PlayerController::Instance->object.Position(), walker), 0.01f);

  computer::ComputerCamera::Instance->zoomOn = false;
  Play("wait 0.1");
  EXPECT_FALSE(page.ragdoll.playerControl);
  // Lets the bean run out its motion first, so that the distance measured from here could only
  // come from the key.
  Play("wait 1");
  const Vec3 resting = Trunk();
  Play("key W 1");
  EXPECT_LT(glm::distance(Trunk(), resting), 0.3f) << "away from the screen it takes no input";
  computer::ComputerCamera::Instance->zoomOn = true;
  Play("wait 0.1");
  EXPECT_TRUE(page.ragdoll.playerControl);
  Play("key W 0.6");
  EXPECT_GT(Trunk().z - resting.z, 1) << "and back at it, it does again";
}

TEST_F(FallGangTest, ABeanThatFallsInComesBackWholeAtTheResetPointGoingOnAsItWent) {
  Start();
  Play("key D 2.2");
  // The wait ends early once the trunk is back near the reset point and less than 3 above it. If
  // that never happens it gives up at 5, and the expectation below reports the failure.
  game.RunUntil(5, [&] { return FromResetPoint() < 1 && Trunk().y < ResetPoint().Position().y + 3; });
  EXPECT_LT(FromResetPoint(), 1) << "walked off the start into the sea";
  EXPECT_FALSE(Water().checkedTrigger);
  const auto& sounds = engine::Audio::Instance->RecentSounds();
  EXPECT_NE(std::ranges::find(sounds, "fallgangSplash"), sounds.end());

  // Its momentum is kept: the last body's velocity goes to all of them, and the camera comes along.
  Play("wait 2");
  const Vec3 fallen{-3, -6, 2};
  for (engine::Body* body : page.ragdoll.Bodies()) {
    // Each body gets the same shift, so the bean keeps its shape while it moves 50 along the
    // ground, from 40 on X and 30 on Z.
    body->object.SetPosition(body->object.Position() + Vec3(40, 0, 30));
    body->SetVelocity(fallen);
  }
  // Taken after the shift and just before the respawn, with no frame between, so a difference
  // afterwards can only come from the respawn itself.
  const Vec3 cameraOffset = page.camera.object.Position() - Trunk();
  Water().ResPawnForce();
  EXPECT_LT(FromResetPoint(), 0.01f);
  EXPECT_THAT(page.camera.object.Position() - Trunk(), engine::IsNear(cameraOffset, 0.01f));
  for (engine::Body* body : page.ragdoll.Bodies()) {
    EXPECT_THAT(body->Velocity(), engine::IsNear(fallen, 0.01f)) << body->object.name;
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_LT(glm::distance(body->object.Position(), Trunk()), 1) << body->object.name << " came with it";
  }
}

TEST_F(FallGangTest, OnlyTheBeansLimbsAreCaughtByTheWater) {
  Start();
  engine::Object& crate = page.fallGang.AddChild("crate");
  // The crate starts 8 to the side of the reset point and 1 above it, with a body of its own, so
  // it drops without touching the bean.
  crate.SetPosition(ResetPoint().Position() + Vec3(8, 1, 0));
  crate.Add<engine::Collider>(engine::ColliderPiece{engine::BoxShape{Vec3(0.5f)}});
  crate.Add<engine::Body>(2);
  Play("wait 1");
  const Vec3 bean = Trunk();
  Play("wait 2");
  EXPECT_LT(crate.Position().y, -4) << "it fell into the sea";
  EXPECT_LT(glm::distance(Trunk(), bean), 0.2f) << "and the bean stayed where it stood";
}

TEST_F(FallGangTest, QuittingPutsTheBeanAndEveryThingOfTheCourseBackAsTheyFirstStood) {
  Start();
  engine::Object& sweeper = page.fallGang.Find("sweeper");
  engine::Object& slider = page.fallGang.Find("slider");
  // As they stood when the course first showed.
  const FallGangObject& sweeperThing = sweeper.Require<FallGangObject>();
  // Read from what the objects recorded, not from their present poses: the course has already been
  // running since the bar filled, and both things may have moved by now.
  const engine::Pose sweeperStart{sweeperThing.startPos, engine::Euler(sweeperThing.transRot)};
  // The rotation is left at its default, as only the slider's position is compared.
  const engine::Pose sliderStart{slider.Require<FallGangObject>().startPos, {}};
  EXPECT_GE(page.fallgangObjects.size(), 6u);
  ASSERT_NE(page.playerObject, nullptr);

  // The second round begins from a restarted course, so start poses recorded afresh at a restart
  // would show up there as wrong.
  for (int round = 0; round < 2; ++round) {
    Play("key W 2\nwait 1");
    // These three make sure that everything has really moved; otherwise the checks after quitting
    // would pass even if nothing were put back.
    EXPECT_GT(engine::AngleBetween(sweeper.Rotation(), sweeperStart.rotation), 20) << round;
    EXPECT_GT(glm::distance(slider.Position(), sliderStart.position), 1) << round;
    EXPECT_GT(FromResetPoint(), 3) << round;
    // Twice in a row does no harm: the poses are only set again.
    page.QuitFallGame();
    page.QuitFallGame();
    // Checked before the next Play, because the course stays active after quitting and could carry
    // the sweeper and the slider on.
    EXPECT_LT(engine::AngleBetween(sweeper.Rotation(), sweeperStart.rotation), 0.5f) << round;
    EXPECT_THAT(slider.Position(), engine::IsNear(sliderStart.position, 0.01f)) << round;
    EXPECT_LT(FromResetPoint(), 0.01f) << round;
    Play("wait 1.5");
    const Vec3 resting = Trunk();
    Play("key W 1");
    EXPECT_LT(glm::distance(Trunk(), resting), 0.3f) << "with the panel hidden the bean takes no input";
    // Started again, each thing keeps the pose that it first took.
    page.StartFallGame();
    // A tenth of a second is enough here, since the bar is still full from the first start.
    Play("wait 0.1");
  }
}

}  // namespace
}  // namespace games
