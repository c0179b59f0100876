/*
 * Plays the zombie shooter inside its desktop window and checks waves, guns, bites, pick-ups and
 * restarts. The fixture opens the window and starts a game; the tests then mix scripted keys and
 * waits with direct calls to the collision handlers, so that a hit or a bite needs no aiming.
 * Results are read from public fields, from the tags of the game's children and from the texts in
 * the window. A game that ends is replaced by a new object, while the score and the number of
 * zombies left are static and outlive it.
 */
#include <stdexcept>
#include <string>

#include "computer/desktop/computer_camera.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/panel_stats.h"
#include "engine/data/data_files.h"
#include "engine/data/data_node.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"
#include "games/thepastofus/enemies.h"
#include "games/thepastofus/friendly_script.h"
#include "games/thepastofus/player_script.h"
#include "games/thepastofus/zombie_manager.h"
#include "player/player_controller.h"
#include "tests/computer/desktop_test_base.h"
#include "tests/engine/stage_test_base.h"

namespace games {
namespace {

/// The zombie shooter, just started in its window at the running computer. The friendly gunner holds its
/// fire, so that the rounds in flight are the survivor's.
class ZombieShooter : public DesktopTest {
 protected:
  // The order matters: the button can be tapped only in an open window, and the game can be
  // searched only once it has started. Setting the slider to 99 stands in for sitting through the
  // loading bar. The gunner is silenced last, and only the one in the current game.
  ZombieShooter() {
    computer::ComputerCamera::Instance->OpenComputerPanel(window);
    Play("wait 0.5\ntap @StartNewGameButton");
    window.object.Find<engine::Progress>("loadingSlider").SetValue(99);
    Play("wait 0.05");
    Friendly().waitingTime = 1000;
  }

  // Looked up at each call, because the end of a game puts another object here. A reference got
  // from Survivor() or Friendly() before a restart belongs to the old game.
  engine::Object& Game() const { return *manager.oldZombieObj; }
  PlayerScript& Survivor() const { return Game().Find<PlayerScript>("survivor"); }
  FriendlyScript& Friendly() const { return Game().Find<FriendlyScript>("friendly"); }
  enemygenerator& Generator() const { return Game().Require<enemygenerator>(); }

  // Looks at direct children only and skips inactive ones, so a dead zombie, a spent round or a
  // taken pick-up drops out of the count as soon as it is switched off.
  int CountTagged(std::string_view tag) const {
    int count = 0;
    for (const auto& child : Game().Children()) count += child->tag == tag && child->IsActive();
    return count;
  }

  /// A zombie, put there at once.
  enemyController& ZombieAt(engine::Vec2 at) const {
    // Copied straight from the generator's own template, without waiting for the wave's timer.
    return Generator()
        .enemy.Copy(Game(), {engine::Vec3(at, 0), engine::Quat(1, 0, 0, 0)})
        .Require<enemyController>();
  }
  engine::Object& Copy(const ReusedTemplate& thing, engine::Vec2 at) const {
    return thing.Copy(Game(), {engine::Vec3(at, 0), engine::Quat(1, 0, 0, 0)});
  }

  std::string Shown(std::string_view id) const { return window.object.Find<engine::Text>(id).GetText(); }

  static computer::PanelStats& Window() {
    for (const auto& window : computer::MonitorCanvasObj::Instance->object.Find("windows").Children()) {
      if (window->name == "thepastofus") return window->Require<computer::PanelStats>();
    }
    throw std::logic_error("no window of the zombie shooter");
  }

  // Initialised after the desktop base and before the fixture's constructor body, which already
  // needs the window.
  computer::PanelStats& window = Window();
  // The manager outlasts the single games, so this reference stays good across a restart.
  ZombieManager& manager = *ZombieManager::Instance;
};

TEST_F(ZombieShooter, AFreshGameBringsItsWaveOneByOneAfterFiveSeconds) {
  EXPECT_EQ(Shown("healthTxt"), "100");
  EXPECT_EQ(Shown("ammoTxt"), "50");
  EXPECT_EQ(Shown("scoreTxt"), "0");
  // Three is reached after 11 seconds, which leaves time to see that no fourth zombie follows.
  Generator().maxEnemies = 3;
  Survivor().object.tag = "";  // nobody to chase, so that no zombie ends the game
  // The probes lie on both sides of 5 and of 8 seconds: the first zombie comes at 5, then one
  // every 3 seconds, at 8 and 11. At 20 the count still stands at the limit of 3.
  const struct {
    float until;
    int zombies;
  } steps[] = {{4.9f, 0}, {5.1f, 1}, {7.9f, 1}, {8.1f, 2}, {11.1f, 3}, {20, 3}};
  // The fixture has already played 0.05 seconds, so the first wait is 4.9 - 0.05 = 4.85.
  float now = 0.05f;
  for (const auto& [until, zombies] : steps) {
    Play("wait " + std::to_string(until - now));
    now = until;
    EXPECT_EQ(CountTagged("enemy"), zombies) << until;
  }
  // Even with gaps of 7 seconds two have come by 14. The tags are added up because either kind may
  // come.
  EXPECT_GE(CountTagged("shield") + CountTagged("ammo"), 2) << "pick-ups come every 5 to 7 seconds";
}

TEST_F(ZombieShooter, EachGunTakesOneRoundAShotAndNoneFiresWhenEmpty) {
  Survivor().facing.SetLocalRotation(
      engine::Euler({0, 0, -90}));  // along the yard, so that rounds stay in sight
  Play("key Space\nwait 0.02");
  EXPECT_EQ(Survivor().ammo, 49);
  EXPECT_EQ(CountTagged("bullet"), 1);
  // Rounds still in flight are counted too: 1 + 2 = 3 here and 3 + 1 = 4 after the next shot.
  // Longer waits would let the earlier ones leave the picture and spoil the sums.
  Play("key 2\nwait 0.02\nkey Space\nwait 0.02");
  EXPECT_EQ(Survivor().ammo, 48);
  EXPECT_EQ(CountTagged("bullet"), 3) << "gun 2 fires two for one round";
  Play("key 1\nwait 0.02\nkey Space\nwait 0.02");
  EXPECT_EQ(Survivor().ammo, 47);
  EXPECT_EQ(CountTagged("bullet"), 4) << "gun 1 is chosen again, alone";
  Play("wait 2");
  EXPECT_EQ(CountTagged("bullet"), 0) << "rounds are gone once they leave the picture";
  Survivor().ammo = 0;
  // Both guns are tried, and the count must stay at 0 instead of dropping below it.
  Play("key Space\nwait 0.02\nkey 2\nwait 0.02\nkey Space\nwait 0.02");
  EXPECT_EQ(Survivor().ammo, 0);
  EXPECT_EQ(CountTagged("bullet"), 0);
}

TEST_F(ZombieShooter, AZombieDiesAtTheSecondHitAndCountsTowardTheWave) {
  enemyController& zombie = ZombieAt({6, 3});
  // Two are left, so that this kill brings the number to 1. At 0 a fresh game would start and take
  // the zombie away.
  PlayerScript::numberofasteroids = 2;
  engine::Object& first = Copy(Survivor().Weapon1Bullet, {6, 3});
  zombie.OnTriggerEnter(first);
  EXPECT_EQ(zombie.health, 49);
  EXPECT_TRUE(zombie.object.Find("wound").IsActive());
  EXPECT_TRUE(zombie.object.IsActive()) << "one hit leaves it chasing";
  engine::Object& second = Copy(Survivor().Weapon2Bullet, {6, 3});
  zombie.OnTriggerEnter(second);
  EXPECT_FALSE(zombie.object.IsActive());
  EXPECT_FALSE(second.IsActive());
  // No time is played between the hits, so this round reaches a zombie already switched off.
  // Counting it again would give a score of 2 and end the wave.
  zombie.OnTriggerEnter(Copy(Survivor().Weapon1Bullet, {6, 3}));
  EXPECT_EQ(PlayerScript::score, 1) << "a zombie dies once, however many rounds hit it in its last frame";
  EXPECT_EQ(PlayerScript::numberofasteroids, 1);
  Play("wait 0.05");
  EXPECT_EQ(Shown("scoreTxt"), "1");
}

TEST_F(ZombieShooter, TheLastKillOrTheSecondBiteStartsAFreshGame) {
  // The second pass runs in the fresh game that the first one brought about.
  for (const bool bitten : {false, true}) {
    // Kept for its address alone; nothing is read through it after the restart.
    engine::Object* old = &Game();
    // Ammo and score are moved away from their starting values, so that 50 and 0 below prove a
    // reset.
    Survivor().ammo = 7;
    PlayerScript::score = 3;
    if (bitten) {
      engine::Object& zombie = ZombieAt({5, 3}).object;
      // A bite costs 50: 100 falls to 50, and the second one uses up the rest.
      Survivor().Touch(zombie);
      Play("wait 0.05");
      EXPECT_EQ(&Game(), old) << "one bite is survived";
      EXPECT_EQ(Survivor().health, 50);
      Survivor().Touch(zombie);
    } else {
      // With one zombie left, the two hits that kill it finish the wave.
      PlayerScript::numberofasteroids = 1;
      enemyController& zombie = ZombieAt({5, 3});
      for (int hit = 0; hit < 2; ++hit) zombie.OnTriggerEnter(Copy(Survivor().Weapon1Bullet, {5, 3}));
    }
    Play("wait 0.05");
    ASSERT_NE(&Game(), old) << bitten;
    EXPECT_EQ(Survivor().health, 100);
    EXPECT_EQ(Survivor().ammo, 50);
    Play("wait 0.05");
    EXPECT_EQ(Shown("scoreTxt"), "0");
    // The counter is static, so a fresh game has to fill it again for its whole wave.
    EXPECT_EQ(PlayerScript::numberofasteroids, Generator().maxEnemies);
  }
}

TEST_F(ZombieShooter, AZombieThatLeavesThePictureComesBackAtTheOtherSide) {
  const engine::Vec2 corner = manager.ViewCorner();
  Survivor().object.tag = "";  // it stands where it is put
  // The picture is centred on the origin. The first three start 0.2 outside the right, left and
  // top edges and must land on the opposite edge; the fourth is 0.5 inside the bottom edge and
  // must stay.
  const struct {
    engine::Vec2 from, to;
  } cases[] = {
      {{corner.x + 0.2f, 1}, {-corner.x, 1}},
      {{-corner.x - 0.2f, -1}, {corner.x, -1}},
      {{2, corner.y + 0.2f}, {2, -corner.y}},
      {{-2, -corner.y + 0.5f}, {-2, -corner.y + 0.5f}},
  };
  for (const auto& [from, to] : cases) {
    engine::Object& zombie = ZombieAt(from).object;
    Play("wait 0.02");
    EXPECT_THAT(engine::Vec2(zombie.Position()), engine::IsNear(to, 0.01f)) << from.x << " " << from.y;
  }
}

TEST_F(ZombieShooter, PickUpsRestoreAllTheHealthOrBringFourRounds) {
  PlayerScript& survivor = Survivor();
  survivor.health = 50;
  survivor.ammo = 3;
  engine::Object& health = Copy(Generator().shield, {4, 3});
  survivor.Touch(health);
  EXPECT_EQ(survivor.health, 100);
  EXPECT_FALSE(health.IsActive());
  // Two pick-ups of four rounds: 3 + 4 + 4 = 11.
  for (int i = 0; i < 2; ++i) survivor.Touch(Copy(Generator().ammo, {4, 3}));
  EXPECT_EQ(survivor.ammo, 11);
  FriendlyScript& friendly = Friendly();
  friendly.health = 50;
  friendly.Touch(Copy(Generator().shield, {4, 3}));
  friendly.Touch(Copy(Generator().ammo, {4, 3}));
  EXPECT_EQ(friendly.health, 100);
  // He has not fired, so the pick-up makes 50 + 4.
  EXPECT_EQ(friendly.ammo, 54);
}

TEST_F(ZombieShooter, PickUpsWaitEachAtAPointOfItsOwnUntilAllAreTaken) {
  Survivor().object.tag = "";
  const int points = static_cast<int>(Generator().bulletSpawns.size());
  // Waits for at most 80 steps of half a second, 40 seconds in all, and stops early once the
  // number of pick-ups equals the number of points.
  for (int step = 0; step < 80 && CountTagged("shield") + CountTagged("ammo") < points; ++step)
    Play("wait 0.5");
  ASSERT_EQ(CountTagged("shield") + CountTagged("ammo"), points);
  // As the total equals the number of points, one pick-up at each point also means that none lies
  // elsewhere.
  for (const engine::Object* spawn : Generator().bulletSpawns) {
    int here = 0;
    for (const auto& child : Game().Children()) {
      const bool pickup = child->IsActive() && (child->tag == "shield" || child->tag == "ammo");
      here += pickup && glm::distance(child->Position(), spawn->Position()) < 0.1f;
    }
    EXPECT_EQ(here, 1);
  }
}

TEST_F(ZombieShooter, AGameShownAgainGoesOnBringingZombiesFromWhereItWas) {
  Survivor().object.tag = "";
  // About 4 seconds are played before quitting; the 10 seconds with the game closed must not
  // count. The first zombie is due at 5, so after the return it is missing at 0.9 seconds and
  // there at 1.2, and the second follows 3 seconds later.
  Play("wait 4\ntap @QuitGameButton\nwait 10");
  EXPECT_EQ(CountTagged("enemy"), 0);
  Play("tap @StartNewGameButton");
  window.object.Find<engine::Progress>("loadingSlider").SetValue(99);
  Play("wait 0.9");
  EXPECT_EQ(CountTagged("enemy"), 0);
  Play("wait 0.3");
  EXPECT_EQ(CountTagged("enemy"), 1);
  Play("wait 3");
  EXPECT_EQ(CountTagged("enemy"), 2);
  EXPECT_GE(CountTagged("shield") + CountTagged("ammo"), 1);
}

TEST_F(ZombieShooter, TheFriendlyGunnersDeathEndsTheGameAfterItsMessage) {
  engine::Object* old = &Game();
  engine::Object& zombie = ZombieAt({-6, 3}).object;
  // A copy of the position, taken before the bites, to compare with once the game is halted.
  const engine::Vec3 zombieWas = zombie.Position();
  for (int bite = 0; bite < 2; ++bite) Friendly().Touch(ZombieAt({-6, 3}).object);
  EXPECT_EQ(Friendly().ammo, 0);
  // One second in, the message shows over the old game; after 3.1 seconds in all a new game has
  // replaced it.
  Play("wait 1");
  EXPECT_TRUE(manager.IsHalted());
  EXPECT_TRUE(window.object.Find("EndGameHud").IsActiveInTree());
  EXPECT_EQ(zombie.Position(), zombieWas) << "the game stands still under its message";
  EXPECT_EQ(&Game(), old);
  Play("wait 2.1");
  EXPECT_NE(&Game(), old);
  EXPECT_FALSE(manager.IsHalted());
  EXPECT_FALSE(window.object.Find("EndGameHud").IsActiveInTree());
}

TEST_F(ZombieShooter, AWaveWithoutZombiesIsRefused) {
  // The number of zombies is checked while the component is built from its data, so a bad value
  // fails at loading and not in play.
  const engine::DataNode node = engine::ParseXml(
      R"(<enemy-generator enemy="pastofus-zombie" shield="pastofus-health" ammo="pastofus-ammo" max-enemies="0"/>)");
  EXPECT_THAT(engine::DataErrorOf([&] { Game().Add<enemygenerator>(node); }),
              testing::HasSubstr("a wave needs one zombie at least"));
}

TEST_F(ZombieShooter, TheKeysThatItBindsMoveTheSurvivorAndNotThePlayer) {
  const engine::Vec3 player = player::PlayerController::Instance->object.Position();
  const engine::Vec3 survivor = Survivor().object.Position();
  // One second on each key must carry him more than 1.5 units along that axis, while the player in
  // the room stays within 0.01.
  Play("key A 1\nkey W 1");
  EXPECT_LT(Survivor().object.Position().x, survivor.x - 1.5f);
  EXPECT_GT(Survivor().object.Position().y, survivor.y + 1.5f);
  EXPECT_THAT(player::PlayerController::Instance->object.Position(), engine::IsNear(player, 0.01f));
}

}  // namespace
}  // namespace games
