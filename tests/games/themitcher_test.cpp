/*
 * Plays the sword game from the library's play button to fights, potions, death and revival. The
 * fixture opens and loads the game, then keeps pointers to its window, page and manager, through
 * which the tests reach the hero and the enemies. Tests that need quiet call EnemyAhead, which
 * sends the enemies far off and sets the first at a chosen distance. Results are read from the
 * game's own state after Play has let time pass. The last two tests differ: one feeds faulty enemy
 * data, and the other probes the walkable ground round the rocks.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "computer/apps/computer_panel.h"
#include "computer/desktop/computer_camera.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/panel_stats.h"
#include "computer/hardware/case.h"
#include "computer/store/steam_library.h"
#include "engine/data/data_files.h"
#include "engine/data/data_node.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "foundation/money.h"
#include "games/manuel_camera_renderer.h"
#include "games/themitcher/mitcher_enemy.h"
#include "games/themitcher/mitcher_player.h"
#include "games/themitcher/the_mitcher.h"
#include "player/player_controller.h"
#include "tests/computer/desktop_test_base.h"
#include "tests/engine/stage_test_base.h"

namespace games {
namespace {

/// The sword game, opened from the library and loaded, at the running computer. Every enemy but the one that
/// a test puts beside the hero is sent far off and told to stay, so that none comes by itself.
class SwordGame : public MainSceneTest {
 protected:
  // The window, manager and page are bound before this body runs, so all three must already be in
  // the scene before the library opens the game. The loading counter is then set just short of
  // full, and the next 0.1 s completes it without the long wait.
  SwordGame() {
    Play(
        "set TheMitcher string copleted\nset steemdownload string complete\ndesktop\ntap @steemIcon\ntap "
        "@libraryTab");
    Play("tap @playBtn\nwait 3.5\ntap @StartMitcherGame");
    page.loadingCount = 99.9f;
    Play("wait 0.1");
  }

  MitcherPlayer& Hero() const { return *manager.mitcherPlayer; }

  /// All enemies out of the way but the first, which stands `ahead` metres before the hero, facing it.
  MitcherEnemy& EnemyAhead(float ahead) {
    // The first enemy is parked as well, so its patrol points also lie far away, and one placed
    // out of sight of the hero will walk off toward them. The hero's position is read only after
    // the parking, as each Park lets 0.1 s pass.
    for (MitcherEnemy* enemy : manager.allEnemies) Park(*enemy);
    MitcherEnemy& enemy = *manager.allEnemies[0];
    const engine::Vec3 at = Hero().object.Position() + Hero().object.Forward() * ahead;
    Place(enemy, at);
    return enemy;
  }

  void Place(MitcherEnemy& enemy, engine::Vec3 at) {
    // ResetEnemy puts the enemy at its start position with full health, so the position must be
    // written first. A later reset of the whole scene brings it back to this place too.
    enemy.startPos = at;
    enemy.ResetEnemy();
    Play("wait 0.1");
  }

  void Park(MitcherEnemy& enemy) {
    // Both areas get the same points, so it does not matter which one the enemy patrols. Two is
    // the fewest that an enemy's data may give.
    enemy.outsideCastlePositions =
        enemy.insideCastlePositions = {engine::Vec3(40, 0, 40), engine::Vec3(40, 0, 38)};
    Place(enemy, {40, 0, 40});
  }

  std::string Shown(std::string_view id) const { return window.object.Find<engine::Text>(id).GetText(); }

  static computer::PanelStats& Window() {
    for (const auto& window : computer::MonitorCanvasObj::Instance->object.Find("windows").Children()) {
      if (window->name == "themitcher") return window->Require<computer::PanelStats>();
    }
    throw std::logic_error("no window of the sword game");
  }

  // Declared before page, which is looked up through it.
  computer::PanelStats& window = Window();
  MitcherManager& manager = *MitcherManager::Instance;
  TheMitcher& page = window.object.Require<TheMitcher>();
};

TEST_F(SwordGame, LoadingShowsTheGameAndSetsOnlyItsOwnCamerasRate) {
  EXPECT_TRUE(window.object.Find("GameRawImage").IsActive());
  EXPECT_TRUE(window.object.Find("black").IsActive());
  EXPECT_FALSE(window.object.Find("menu").IsActive());
  // The window shows the balance of the card, the same money that a revive is paid from.
  EXPECT_EQ(Shown("moneyTxt"), foundation::Dollars(foundation::kCardMoney.Get()));
  const computer::Case* running = computer::ComputerPanel::Instance->CurrentCase();
  ASSERT_NE(running, nullptr);
  EXPECT_FLOAT_EQ(manager.object.Find<ManuelCameraRenderer>("eye").fps,
                  running->CaseValue() * ManuelCameraRenderer::kFramesPerCaseValue);
  EXPECT_EQ(engine::Time::Instance->targetFrameRate, engine::Time::kDisplayRate)
      << "the whole game keeps its rate";
  EXPECT_EQ(computer::SteamLibrary::Instance->openedGame, "themitcher");
}

TEST_F(SwordGame, TheKeysThatItBindsMoveTheHeroAndNotThePlayer) {
  // At 30 the first enemy is too far away to notice the hero and disturb the walk.
  EnemyAhead(30);
  const engine::Vec3 player = player::PlayerController::Instance->object.Position();
  const engine::Vec3 hero = Hero().object.Position();
  const engine::Vec3 forward = Hero().object.Forward();
  Play("key W 1");
  EXPECT_GT(glm::dot(Hero().object.Position() - hero, forward), 2.5f);
  const engine::Vec3 walked = Hero().object.Position();
  Play("key A 1");
  EXPECT_LT(glm::dot(Hero().object.Position() - walked, Hero().object.Right()), -1.5f)
      << "A steps to the left";
  EXPECT_THAT(player::PlayerController::Instance->object.Position(), engine::IsNear(player, 0.01f));
}

TEST_F(SwordGame, ABlowStartsOnlyWhenTheLastIsOverAndLandsOnTheEnemyAhead) {
  MitcherEnemy& enemy = EnemyAhead(1.2f);
  enemy.isBacktoHit = false;
  const int slash = Hero().sword1Collider.Require<Sword>().swordDamageValue;
  // The second press comes about 0.35 s into the first blow and must be lost. At about 0.9 s one
  // hit has landed and the blow is still going on; the 0.3 s after that takes it past its full
  // second.
  Play("press themitcher/Attack 0.05\nwait 0.3\npress themitcher/Attack 0.05\nwait 0.5");
  EXPECT_FLOAT_EQ(enemy.enemyHealth, 100.0f - slash) << "the second press fell within the first blow";
  EXPECT_TRUE(Hero().attack);
  Play("wait 0.3");
  EXPECT_FALSE(Hero().attack) << "one second after the blow began";
  Play("press themitcher/Attack 0.05\nwait 1");
  EXPECT_FLOAT_EQ(enemy.enemyHealth, 100.0f - 2 * slash);
}

TEST_F(SwordGame, AnEnemyDiesAtNoHealthAndAResetBringsItBackWhole) {
  MitcherEnemy& enemy = EnemyAhead(8);
  const engine::Vec3 start = enemy.startPos;
  enemy.HitEnemy(60);
  EXPECT_FLOAT_EQ(enemy.enemyHealth, 40);
  EXPECT_FALSE(enemy.die);
  // Takes 60 from the remaining 40, and health must stop at 0 instead of going to -20.
  enemy.HitEnemy(60);
  EXPECT_FLOAT_EQ(enemy.enemyHealth, 0);
  EXPECT_TRUE(enemy.die);
  EXPECT_FALSE(enemy.object.Require<engine::NavAgent>().IsEnabled());
  EXPECT_TRUE(enemy.object.Require<engine::Body>().IsKinematic());
  EXPECT_FALSE(enemy.object.Find("healthCanvas").IsActive());
  Play("wait 3");
  EXPECT_TRUE(enemy.die) << "a dead enemy stays so until a reset";
  // Goes back to the place that EnemyAhead gave it, since that was stored as its start position.
  manager.MitcherSceneReset();
  Play("wait 0.1");
  EXPECT_FLOAT_EQ(enemy.enemyHealth, 100);
  EXPECT_FALSE(enemy.die);
  EXPECT_FALSE(enemy.object.Require<engine::Body>().IsKinematic());
  EXPECT_TRUE(enemy.object.Find("healthCanvas").IsActive());
  EXPECT_LT(glm::distance(enemy.object.Position(), start), 0.5f);
}

TEST_F(SwordGame, AnEnemyThatHasNoticedTheHeroFollowsItAnywhere) {
  MitcherEnemy& enemy = EnemyAhead(24);
  Play("wait 1");
  EXPECT_EQ(enemy.EnemyState, EnemyStates::Idle) << "beyond 20 it goes on patrolling";
  // Within 20 the enemy notices the hero, so 15 is enough to start the chase, where 24 was not.
  Place(enemy, Hero().object.Position() + Hero().object.Forward() * 15.0f);
  Play("wait 0.2");
  EXPECT_EQ(enemy.EnemyState, EnemyStates::AttackPlayer);
  EXPECT_FLOAT_EQ(enemy.speed, enemy.runSpeed);
  // Stepping 30 sideways from an enemy up to 15 ahead leaves roughly 33 between them. That is well
  // beyond the 20 at which it notices, so only an enemy that remembers the hero still follows.
  Hero().object.SetPosition(Hero().object.Position() + Hero().object.Right() * 30.0f);
  Play("wait 0.1");
  const float away = enemy.playerDist;
  EXPECT_GT(away, 30);
  Play("wait 2");
  EXPECT_EQ(enemy.EnemyState, EnemyStates::AttackPlayer);
  EXPECT_LT(enemy.playerDist, away - 5) << "it runs after the hero";
}

TEST_F(SwordGame, AStrikeLandsOnlyOnAHeroStillBeforeTheEnemy) {
  MitcherEnemy& enemy = EnemyAhead(1.2f);
  const engine::Vec3 before = Hero().object.Position();
  // Looks every 0.02 s, for 4 s at most, to catch the strike after it has begun and before it
  // lands. The hero has to be moved away in that gap.
  for (int frame = 0; frame < 200 && !enemy.hitPlayer; ++frame) Play("wait 0.02");
  ASSERT_TRUE(enemy.hitPlayer);
  Hero().object.SetPosition(before - Hero().object.Forward() * 6.0f);
  // Lasts past the moment when the strike would land.
  Play("wait 0.35");
  EXPECT_FLOAT_EQ(Hero().health, 100) << "the hero had stepped out of its reach";
  Hero().object.SetPosition(before);
  // Stops at the first loss of health, so exactly one strike's damage is expected. It gives up
  // after 6 s.
  for (int frame = 0; frame < 300 && Hero().health == 100; ++frame) Play("wait 0.02");
  EXPECT_FLOAT_EQ(Hero().health, 100 - enemy.damage);
}

TEST_F(SwordGame, APotionHealsToFullOnceUntilTheSceneIsReset) {
  EnemyAhead(30);
  engine::Object& potion = *manager.allPotions[0];
  Hero().health = 95;
  Hero().object.SetPosition(potion.Position());
  Play("wait 0.1");
  EXPECT_FLOAT_EQ(Hero().health, 100);
  EXPECT_FALSE(potion.IsActive());
  EXPECT_EQ(LastSound(), "mitcherPotion");
  manager.MitcherSceneReset();
  EXPECT_TRUE(potion.IsActive());
}

TEST_F(SwordGame, TheReviveTakesTwoFromTheCardOrIsRefused) {
  EnemyAhead(30);
  const engine::Vec3 start = Hero().startPos;
  Hero().object.SetPosition(start + engine::Vec3(3, 0, 3));
  // Unlike an enemy's, the hero's health is not held at 0: 150 from 100 leaves -50, which is why a
  // blow to the dead hero is checked against that number.
  Hero().HitMitcher(150);
  EXPECT_TRUE(Hero().die);
  EXPECT_TRUE(window.object.Find("deathPanel").IsActive());
  // One cent short of the price, so the refusal is tested right at its edge; with exactly 2 on the
  // card the revive goes through and leaves 0.
  foundation::kCardMoney.Set(1.99f);
  Play("tap @ReviveButton");
  EXPECT_TRUE(Hero().die);
  EXPECT_FLOAT_EQ(foundation::kCardMoney.Get(), 1.99f);
  Play("expect text \"Not enough money on credit card\"");
  Hero().HitMitcher(10);
  EXPECT_FLOAT_EQ(Hero().health, -50) << "nothing strikes the dead";
  foundation::kCardMoney.Set(2);
  Play("wait 2.1\ntap @ReviveButton");
  EXPECT_FALSE(Hero().die);
  EXPECT_FLOAT_EQ(Hero().health, 100);
  EXPECT_FLOAT_EQ(foundation::kCardMoney.Get(), 0);
  EXPECT_FALSE(window.object.Find("deathPanel").IsActive());
  EXPECT_THAT(Hero().object.Position(), engine::IsNear(start, 0.3f));
}

TEST_F(SwordGame, QuittingResetsALivingHeroButLeavesTheFallenOneToItsRevive) {
  EnemyAhead(30);
  // Wounded but alive, so quitting must restore full health. The blow of 150 further down covers
  // the other case, where death has to outlast quitting and starting again.
  Hero().health = 40;
  Play("tap @QuitGameButton");
  EXPECT_FLOAT_EQ(Hero().health, 100);
  EXPECT_EQ(computer::SteamLibrary::Instance->openedGame, "");
  Play("tap @StartMitcherGame\nwait 0.1");
  EXPECT_TRUE(window.object.Find("GameRawImage").IsActive()) << "the counter is full since the window opened";
  Hero().HitMitcher(150);
  Play("tap @QuitGameButton\ntap @StartMitcherGame\nwait 0.1");
  EXPECT_TRUE(Hero().die);
  EXPECT_TRUE(window.object.Find("deathPanel").IsActiveInTree());
}

TEST_F(SwordGame, FewerThanTwoPatrolPointsInAnAreaAreRefused) {
  // Each entry leaves one area short: the first gives a single point outside, the second none
  // inside. The enemy belongs to the inside in both, so the outside list is checked even for an
  // enemy that does not patrol it.
  for (const char* areas : {R"(outside-castle="1 0 1" inside-castle="1 0 1, 2 0 2")",
                            R"(outside-castle="1 0 1, 2 0 2" inside-castle="")"}) {
    const engine::DataNode node = engine::ParseXml(
        std::string(R"(<mitcher-enemy area="InsideCastle" )") + areas +
        R"( walk-speed="1" run-speed="2" stop-speed="0" damage="1" swordhitbackvalue="1"/>)");
    // The enemy is added inside the lambda so that the error is caught and its text compared,
    // instead of ending the test.
    EXPECT_THAT(engine::DataErrorOf([&] { manager.object.AddChild("enemy").Add<MitcherEnemy>(node); }),
                testing::HasSubstr("must give two patrol points at least"))
        << areas;
  }
}

// A rock's low rim is no step for a raider's body: where the ground that its agent walks on meets a rock, the
// body must still have room, or it runs into the rock on its way round it and stands there.
TEST_F(SwordGame, AroundTheRocksTheRaidersGroundLeavesRoomForTheirBodies) {
  // Has to follow the size of the raider's capsule; a smaller number here would let places pass
  // where the body is stopped.
  constexpr float kBodyRadius = 0.38f;  // of the raider's capsule
  engine::Object& raider = manager.allEnemies[0]->object;
  engine::Physics& physics = engine::Physics::Of(raider);
  // The ground is asked for by the agent's size, so the probe runs on the surface that the raiders
  // themselves walk on.
  engine::NavMesh& ground = engine::Crowds::Of(raider).GroundFor(raider.Require<engine::NavAgent>().size);
  // The hero and the raiders are in the way of nothing here.
  const auto standsStill = [](const engine::Collider& collider) {
    return !collider.object.GetAbove<engine::Body>();
  };
  std::vector<engine::Vec3> noRoom;
  for (int rock = 0; rock < 9; ++rock) {
    // The nine rocks stand on a ring of radius 30, 40 degrees apart, beginning at 15. The first is
    // therefore at about x 7.8, z 29.0.
    const float angle = glm::radians(rock * 40.0f + 15);
    const engine::Vec2 center = engine::Vec2(std::sin(angle), std::cos(angle)) * 30.0f;
    for (float x = -2.5f; x <= 2.5f; x += 0.1f) {
      for (float z = -2.5f; z <= 2.5f; z += 0.1f) {
        // Gives nothing where no walkable ground lies within 0.05, as inside a rock, and such
        // places are skipped.
        const auto stand = ground.NearestPoint({center.x + x, 0, center.y + z}, 0.05f);
        if (!stand) continue;
        // Lowers a sphere as wide as the body from height 3 toward the ground. On open ground it
        // touches at about 0; a touch above 0.05 means that a rock reaches into the room the body
        // needs.
        const auto hit = physics.SphereCast({{stand->x, 3, stand->z}, {0, -1, 0}}, kBodyRadius, 3,
                                            engine::LayerMask::All(), standsStill);
        if (hit && hit->point.y > 0.05f) noRoom.push_back(*stand);
      }
    }
  }
  // The text is put together only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(noRoom.empty()) << noRoom.size() << " places, the first at " << noRoom.front().x << " "
                              << noRoom.front().z;
}

}  // namespace
}  // namespace games
