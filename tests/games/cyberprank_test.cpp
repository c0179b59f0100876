/*
 * Plays the sword arena through its window with key presses and waits, and checks the fighter, the
 * opponents, the breaks between them and the picture's rate. The fixture opens the window, starts
 * a game and hurries its loading along, so a test begins in a running arena. Tests then write
 * straight into live fields such as health or energy, let time pass with Play, and read the
 * outcome from the same objects or the window's texts. Waits are chosen to end just before and
 * just after a moment that matters, so a changed duration in the game shifts them too.
 */
#include <stdexcept>
#include <string>

#include "computer/apps/computer_panel.h"
#include "computer/desktop/computer_camera.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/panel_stats.h"
#include "computer/hardware/case.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"
#include "games/cyberprank/arena_character.h"
#include "games/cyberprank/cyberpunk_game.h"
#include "games/cyberprank/fighter.h"
#include "games/cyberprank/opponent.h"
#include "games/game_world.h"
#include "games/manuel_camera_renderer.h"
#include "player/player_controller.h"
#include "tests/computer/desktop_test_base.h"
#include "tests/engine/stage_test_base.h"

namespace games {
namespace {

/// The sword arena, just started in its window at the running computer.
class Arena : public DesktopTest {
 protected:
  Arena() {
    computer::ComputerCamera::Instance->OpenComputerPanel(window);
    Play("wait 0.5\ntap @StartNewGameButton");
    // At 99 the bar is all but full, so the 0.05 seconds that follow are enough for the game to
    // start.
    window.object.Find<engine::Progress>("loadingSlider").SetValue(99);
    Play("wait 0.05");
  }

  // The list must not be empty, as front() on an empty one is undefined. Fighter() and Motor() go
  // through here as well, so all three speak of the same character.
  ArenaPlayerInput& Input() const { return *game.thirdPersonController.front(); }
  Cp_Player& Fighter() const { return Input().player; }
  ArenaCharacter& Motor() const { return Input().object.Require<ArenaCharacter>(); }

  /// The one opponent on the field; it fails unless there is exactly one.
  ArenaOpponent& Opponent() const {
    ArenaOpponent* shown = nullptr;
    for (ArenaOpponent* opponent : game.aiController) {
      // The list also holds opponents that are off the field; being inactive is what tells them
      // apart.
      if (!opponent->object.IsActive()) continue;
      if (shown) throw std::logic_error("two opponents on the field");
      shown = opponent;
    }
    if (!shown) throw std::logic_error("no opponent on the field");
    return *shown;
  }
  // Unlike Opponent(), this accepts an empty field, so it can be asked during a break.
  int OpponentsShown() const {
    int count = 0;
    for (const engine::Object* opponent : game.allAi) count += opponent->IsActive();
    return count;
  }

  /// Stands the fighter there, at rest.
  void PutFighter(engine::Vec3 at) {
    // The wait lets the game notice what the fighter now touches, since callers check a bar or the
    // portal straight afterwards.
    Input().object.SetPosition(at);
    Play("wait 0.1");
  }
  /// The opponent stands still where it is, and is never reached.
  void Becalm(ArenaOpponent& opponent) { opponent.target = {}; }

  std::string Shown(std::string_view id) const { return window.object.Find<engine::Text>(id).GetText(); }

  // Static because it runs while the members are being initialised, before the fixture is
  // complete. It throws when no window has the name, as there would be nothing to bind the
  // reference to.
  static computer::PanelStats& Window() {
    for (const auto& window : computer::MonitorCanvasObj::Instance->object.Find("windows").Children()) {
      if (window->name == "cyberprank") return window->Require<computer::PanelStats>();
    }
    throw std::logic_error("no window of the sword arena");
  }

  // Both members are bound before the constructor's body runs, so the base class must already have
  // set up the window and the game's instance.
  computer::PanelStats& window = Window();
  CyberpunkGame& game = *CyberpunkGame::Instance;
};

TEST_F(Arena, AFreshArenaHasOneOpponentAndAWholeFighter) {
  EXPECT_EQ(OpponentsShown(), 1);
  EXPECT_EQ(game.wave, 0);
  EXPECT_FALSE(game.waveTime);
  EXPECT_EQ(Fighter().health, 100);
  EXPECT_EQ(Fighter().energy, 100);
  EXPECT_EQ(Shown("waveTxt"), "0");
  EXPECT_FALSE(window.object.Find("regenTimeObj").IsActiveInTree());
  EXPECT_EQ(window.object.Find<engine::Progress>("energySlider").Value(), 100);
}

TEST_F(Arena, ASwingCostsThreeOrFourEnergyAndNeedsFive) {
  Becalm(Opponent());
  // Every row sets both values afresh and owes nothing to the row before. An energy of 5 is just
  // enough and 4.9 is not; in the last row energy is plentiful, and it is the health of 0.5 that
  // prevents the swing.
  const struct {
    float energy, health;
    bool swings;
  } cases[] = {{100, 100, true}, {5, 100, true}, {4.9f, 100, false}, {50, 0.5f, false}};
  for (const auto& [energy, health, swings] : cases) {
    Fighter().energy = energy;
    Fighter().health = health;
    Play("key J 0.05");
    EXPECT_EQ(Motor().hit, swings) << energy;
    const float cost = energy - Fighter().energy;
    if (swings) {
      EXPECT_TRUE(cost == 3 || cost == 4) << cost;
    } else {
      EXPECT_EQ(cost, 0) << energy;
    }
    // Without this pause the next row's key would fall into the swing still under way.
    Play("wait 1.1");
    EXPECT_FALSE(Motor().hit) << "a swing is over after a second";
  }
  Fighter().health = 100;
  Fighter().energy = 100;
  // Held for 1.9 seconds, the key gives two swings, the third being due only after 2. At 3 or 4
  // each they cost 6 to 8, which leaves 92 to 94.
  Play("key J 1.9");
  EXPECT_TRUE(Fighter().energy >= 92 && Fighter().energy <= 94)
      << "held, it swings once a second: " << Fighter().energy;
}

TEST_F(Arena, AnEnergyBarIsTakenOnceAndBringsAtMostAHundred) {
  Becalm(Opponent());
  engine::Object& bar = *game.allEnergybars.front();
  // A bar brings at least 20, as the second one shows below, so 90 would pass 100 if nothing
  // capped it.
  Fighter().energy = 90;
  PutFighter(bar.Position());
  EXPECT_FALSE(bar.IsActive());
  EXPECT_EQ(Fighter().energy, 100);
  engine::Object& other = *game.allEnergybars.back();
  Fighter().energy = 10;
  PutFighter(other.Position());
  EXPECT_GE(Fighter().energy, 30);
  EXPECT_LT(Fighter().energy, 50);
  // Energy is at least 30 by now, so another helping of 20 or more would reach 50 and fail the
  // check.
  PutFighter(bar.Position());
  EXPECT_LT(Fighter().energy, 50) << "a bar that is taken brings nothing until it is shown again";
}

TEST_F(Arena, AnOpponentThatIsNearStrikesEveryTwoSeconds) {
  ArenaOpponent& opponent = Opponent();
  const engine::Vec3 at = opponent.object.Position();
  // Stands the fighter 1.1 away on the side towards the origin, at the same height. For an
  // opponent at (3, 0, 4) the direction is (-0.6, 0, -0.8) and the place (2.34, 0, 3.12). An
  // opponent right above the origin would have no direction to normalize.
  PutFighter(at + glm::normalize(engine::Vec3(-at.x, 0, -at.z)) * 1.1f);
  int strikes = 0;
  bool was = false;  // its first strike may have come as the fighter was put there
  for (int frame = 0; frame < 5.5 * 60; ++frame) {
    Play("wait 0.0167");
    // The flag stays up for several frames, so only its rise counts as a strike. The 330 frames
    // last about 5.5 seconds: with strikes at 0, 2 and 4 seconds, a fourth would come too late.
    if (opponent.tryhit && !was) ++strikes;
    was = opponent.tryhit;
  }
  EXPECT_EQ(strikes, 3);
  EXPECT_LT(Fighter().health, 100) << "its blade reaches the fighter it faces";
}

TEST_F(Arena, AFallenOpponentCountsOnceAndTheNextComesSeventeenSecondsLater) {
  ArenaOpponent& opponent = Opponent();
  Becalm(opponent);
  opponent.health = 0;
  Play("wait 0.05");
  opponent.health = -30;  // a second blow in its fall
  Play("wait 0.05");
  EXPECT_EQ(game.wave, 1);
  EXPECT_TRUE(game.waveTime);
  EXPECT_EQ(Shown("waveTxt"), "1");
  EXPECT_TRUE(window.object.Find("regenTimeObj").IsActiveInTree());
  EXPECT_EQ(game.fieldParticles.front()->StartColor(), game.waveColor);
  // Counted from the fall, the checks come at 3.9 and 4.1 seconds, either side of the 4 it lies
  // there, and then at 16.9 and 17.1, either side of the 17 until the next one.
  Play("wait 3.8");
  EXPECT_EQ(OpponentsShown(), 1) << "it lies there for 4 seconds";
  Play("wait 0.2");
  EXPECT_EQ(OpponentsShown(), 0);
  // Its health is full again as soon as it leaves the field, long before the next opponent
  // appears.
  EXPECT_EQ(opponent.health, 100);
  Play("wait 12.8");
  EXPECT_EQ(OpponentsShown(), 0);
  Play("wait 0.2");
  EXPECT_EQ(OpponentsShown(), 1);
  EXPECT_FALSE(game.waveTime);
  EXPECT_EQ(game.wave, 1);
  EXPECT_EQ(game.fieldParticles.front()->StartColor(), game.noWaveColor);
  EXPECT_FALSE(Opponent().dead);
}

TEST_F(Arena, ThePortalHealsDuringABreakAndBurnsOtherwise) {
  Becalm(Opponent());
  engine::Object& portal = *FindTagged(game.object, "cpportal");
  Fighter().health = 80;
  PutFighter(portal.Position());
  ASSERT_TRUE(Motor().enteredPortal);
  Play("wait 2");
  // The fighter has stood in the portal for 2.1 seconds, 0.1 of them inside PutFighter. At 3 a
  // second that takes 80 down to about 73.7.
  EXPECT_NEAR(Fighter().health, 80 - 3 * 2.1f, 0.3f);
  Opponent().health = 0;
  Play("wait 2");
  // Two seconds of the break at 4 a second bring 73.7 up to about 81.7.
  EXPECT_NEAR(Fighter().health, 80 - 3 * 2.1f + 4 * 2, 0.4f);
  Fighter().health = 99;
  Play("wait 1");
  EXPECT_EQ(Fighter().health, 100);
  PutFighter(portal.Position() + engine::Vec3(4, 0, 0));
  EXPECT_FALSE(Motor().enteredPortal);
}

TEST_F(Arena, TheArenaStartsOverFourSecondsAfterTheFighterFalls) {
  Becalm(Opponent());
  // Wave and energy are moved off their starting values, so that the reset has something to put
  // back.
  game.wave = 3;
  Fighter().energy = 20;
  Fighter().health = 0;
  Play("wait 3.9");
  EXPECT_TRUE(Input().dead);
  EXPECT_EQ(game.wave, 3);
  Play("wait 0.2");
  EXPECT_FALSE(Input().dead);
  EXPECT_EQ(Fighter().health, 100);
  EXPECT_EQ(Fighter().energy, 100);
  EXPECT_EQ(game.wave, 0);
  EXPECT_EQ(OpponentsShown(), 1);
}

TEST_F(Arena, AResetDuringABreakEndsItSoThatOneOpponentIsOnTheField) {
  Opponent().health = 0;
  Play("wait 1");
  ASSERT_TRUE(game.waveTime);
  Fighter().health = 0;
  Play("wait 4.2");
  EXPECT_FALSE(game.waveTime);
  EXPECT_EQ(game.wave, 0);
  // The next opponent falls too: the break that the reset ended must not end this one.
  Opponent().health = 0;
  // The first break was due to end 17 seconds after the first fall. The second fall comes 5.2
  // seconds after the first, so a leftover timer would fire 11.8 seconds into this break; at 12.5
  // it would have shown. The 4.6 seconds below then pass this break's own 17.
  Play("wait 12.5");
  EXPECT_TRUE(game.waveTime);
  EXPECT_EQ(OpponentsShown(), 0);
  Play("wait 4.6");
  EXPECT_FALSE(game.waveTime);
  EXPECT_EQ(OpponentsShown(), 1);
  EXPECT_EQ(game.wave, 1);
}

TEST_F(Arena, ItsPictureRunsAtTheCasesRateAndTheGameKeepsItsOwn) {
  const computer::Case* _case = computer::ComputerPanel::Instance->CurrentCase();
  ASSERT_NE(_case, nullptr);
  // Only the picture follows the case: a case value of 2 would give 26 frames a second, while the
  // engine's own rate and time scale stay as they were.
  EXPECT_FLOAT_EQ(game.manualCameraRenderir->fps, _case->CaseValue() * 13);
  EXPECT_EQ(engine::Time::Instance->targetFrameRate, engine::Time::kDisplayRate);
  EXPECT_EQ(engine::Time::Instance->scale, 1);
}

TEST_F(Arena, TheFighterCrouchesInHalfItsHeightAndJumpsOnlyStanding) {
  Becalm(Opponent());
  const engine::Collider& capsule = Input().object.Require<engine::Collider>();
  const float standing = capsule.Capsule().height;
  // Pressing the switch itself keeps it down over several Play calls, until Release().
  engine::Switch& crouch = engine::Input::Instance->Button("cyberprank/Crouch");
  crouch.Press();
  Play("wait 0.3");
  EXPECT_TRUE(Motor().IsCrouching());
  EXPECT_FLOAT_EQ(capsule.Capsule().height, standing / 2);
  // Measured while crouching, yet also used for the landing at the end, so crouching must not
  // shift the object's own position.
  const float floor = Input().object.Position().y;
  Play("key Space 0.05\nwait 0.2");
  EXPECT_LT(Input().object.Position().y, floor + 0.1f) << "no jump while it crouches";
  crouch.Release();
  Play("wait 0.5");
  EXPECT_FALSE(Motor().IsCrouching());
  EXPECT_FLOAT_EQ(capsule.Capsule().height, standing);
  Play("key Space 0.05\nwait 0.3");
  EXPECT_GT(Input().object.Position().y, floor + 1);
  Play("wait 2");
  EXPECT_NEAR(Input().object.Position().y, floor, 0.05f) << "and it lands";
}

TEST_F(Arena, TheKeysThatItBindsMoveTheFighterAndNotThePlayer) {
  Becalm(Opponent());
  const engine::Vec3 player = player::PlayerController::Instance->object.Position();
  const engine::Vec3 fighter = Input().object.Position();
  // One second of W must move the fighter clearly while the player in the room stays put, which
  // shows that the key reaches only one of them.
  Play("key W 1");
  EXPECT_GT(glm::distance(Input().object.Position(), fighter), 1.5f);
  EXPECT_THAT(player::PlayerController::Instance->object.Position(), engine::IsNear(player, 0.01f));
}

}  // namespace
}  // namespace games
