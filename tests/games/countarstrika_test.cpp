/*
 * Plays the team shooter inside the game's desktop, from its launcher to the end of a match, and
 * checks scores, money, experience, rank and mails. Most tests call StartMatch, which skips the
 * search and freezes the bots, then force a situation by writing fields such as aiDie, health or
 * the clock, and let the game run on until it reacts. Where a result depends on chance, the
 * numbers are scripted just before the call that draws them. The round logic lies with the manager
 * and the match and its windows with CountarStrika, so many tests look at both.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "computer/browser/mail_manager.h"
#include "computer/desktop/computer_camera.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/panel_stats.h"
#include "computer/gambling/tournaments.h"
#include "computer/security/avest.h"
#include "computer/security/wall_hack.h"
#include "engine/core/random.h"
#include "engine/data/data_node.h"
#include "engine/model/models.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/stage.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/text.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/money.h"
#include "foundation/scene_names.h"
#include "games/countarstrika/countar_strika.h"
#include "games/countarstrika/counter_ai.h"
#include "games/countarstrika/counter_manager.h"
#include "games/countarstrika/cs_player.h"
#include "games/countarstrika/weapon.h"
#include "player/player_controller.h"
#include "player/walking/sway.h"
#include "tests/computer/desktop_test_base.h"
#include "tests/engine/stage_test_base.h"

namespace games {
namespace {

using computer::kCsRank;
using testing::HasSubstr;

TEST(CountarStrikaLevels, TheRankOrATournamentSetsEachBotsLevel) {
  using enum BotLevel;
  // Values sit on both sides of the borders: at rank 0, 0.55 gives Mid and 0.56 Low. In a
  // tournament the rank is ignored and n chooses the pair of levels instead: 29 leaves Low or Mid,
  // 30 and 69 leave Mid or Pro, and 70 gives Ultimate.
  const struct {
    float rank;
    bool tournament;
    float r;
    int n;
    BotLevel expected;
  } cases[] = {
      {0, false, 0.56f, 0, Low},      {0, false, 0.55f, 0, Mid},      {-3, false, 0.01f, 0, Mid},
      {1, false, 0.76f, 0, Low},      {1, false, 0.01f, 0, Mid},      {2, false, 0.91f, 0, Low},
      {2, false, 0.5f, 0, Mid},       {2, false, 0.1f, 0, Pro},       {2, false, 0.09f, 0, Ultimate},
      {5, false, 0.8f, 0, Mid},       {5, false, 0.39f, 0, Ultimate}, {7, false, 0.6f, 0, Pro},
      {8, false, 0.69f, 0, Ultimate}, {12, false, 0.75f, 0, Pro},     {2.5f, false, 0.01f, 0, Low},
      {0, true, 0.1f, 70, Ultimate},  {0, true, 0.56f, 29, Low},      {9, true, 0.55f, 29, Mid},
      {9, true, 0.51f, 30, Pro},      {0, true, 0.5f, 69, Mid},
  };
  for (const auto& [rank, tournament, r, n, expected] : cases) {
    // The last argument is the level the bot has already, which the row with rank 2.5 gets back
    // unchanged.
    EXPECT_EQ(LevelFor(rank, tournament, r, n, Low), expected) << rank << " " << r << " " << n;
  }
  // Asked again with Pro, because Low alone could also be a fixed fallback.
  EXPECT_EQ(LevelFor(3.5f, false, 0.01f, 0, Pro), Pro) << "a rank between two keeps the level";
}

/// The team shooter's window at the running computer, past its launcher, with its menu shown.
class Shooter : public DesktopTest {
 protected:
  Shooter() {
    // The launcher starts with the opening of the window and takes about eight seconds, and the
    // menu can't be tapped before it is through.
    computer::ComputerCamera::Instance->OpenComputerPanel(window);
    Play("wait 8.2");
  }

  /// A match found, and a side chosen. The bots stand still and hold their fire, unless told otherwise.
  void StartMatch(bool ct, bool botsPlay = false) {
    strika.matchFoundedPanel.SetActive(true);
    // A full bar saves each test the 20 seconds of waiting for it. The short run afterwards lets
    // the game act on it before a side is chosen.
    strika.matchFoundedTimer = 100;
    Play("wait 0.05");
    ct ? strika.SwatSelected() : strika.TerroristSelected();
    // Comes after the choice of a side, which starts the round. Bots left running would move and
    // shoot, and so change the health, money and scores that the tests count on.
    for (CounterAi* bot : manager.allBots) bot->SetEnabled(botsPlay);
    Play("wait 0.05");
  }

  static void Kill(const std::array<CounterAi*, 5>& bots, int count) {
    // Sets the flag alone, so no money is paid for these deaths. The bots fall from the front of
    // the array, and count must not be above 5.
    for (int i = 0; i < count; ++i) bots[i]->aiDie = true;
  }

  std::string Shown(std::string_view id) const { return window.object.Find<engine::Text>(id).GetText(); }
  // Looks at the parents too: a panel that is switched on inside a hidden one does not count as
  // shown.
  bool Shows(std::string_view id) const { return window.object.Find(id).IsActiveInTree(); }

  static int MailsFrom(std::string_view sender) {
    const auto& mails = computer::MailManager::Instance->Mails();
    return static_cast<int>(std::count_if(mails.begin(), mails.end(),
                                          [&](const computer::Mail* mail) { return mail->name == sender; }));
  }

  static computer::PanelStats& Window() {
    for (const auto& window : computer::MonitorCanvasObj::Instance->object.Find("windows").Children()) {
      if (window->name == "countarstrika") return window->Require<computer::PanelStats>();
    }
    // The members below are references, so a missing window has to stop the fixture here.
    throw std::logic_error("no window of the team shooter");
  }

  computer::PanelStats& window = Window();
  CountarStrika& strika = *CountarStrika::Instance;
  CounterManager& manager = *CounterManager::Instance;
  // Has to come after manager, which it is read from.
  CsPlayerMovement& player = *manager.csPlayer;
};

TEST_F(Shooter, TheLauncherLoadsThenARankedSearchFindsAMatchAndTheSideChoiceStartsIt) {
  EXPECT_TRUE(Shows("gameMenuPanel"));
  Play("tap @StartRankedButton");
  EXPECT_TRUE(Shows("matchmakingPanel"));
  EXPECT_GE(strika.matchmakingTarget, 10);
  EXPECT_LT(strika.matchmakingTarget, 20);
  // The length of the search is random, so the wait is taken from the drawn target with a tenth of
  // a second to spare.
  Play("wait " + std::to_string(strika.matchmakingTarget + 0.1f));
  EXPECT_FALSE(Shows("matchmakingPanel"));
  EXPECT_TRUE(Shows("matchFoundedPanel"));
  // About 0.1 seconds of the bar may have passed already, so this stays just under 20, and the 0.3
  // that follow go just over it.
  Play("wait 19.8");
  EXPECT_TRUE(Shows("matchFoundedPanel")) << "the bar takes 20 seconds";
  Play("wait 0.3");
  EXPECT_FALSE(player.csCamera->weaponView.IsActive()) << "no gun in hand before a side is chosen";
  Play("tap @TerroristButton\nwait 0.05");
  EXPECT_TRUE(player.csCamera->weaponView.IsActive());
  EXPECT_TRUE(player.isT);
  EXPECT_EQ(player.money, CsPlayerMovement::kStartMoney);
  EXPECT_TRUE(manager.gameStart);
  int shownT = 0;
  int shownCt = 0;
  for (const CounterAi* bot : manager.tBots) shownT += bot->object.IsActive();
  for (const CounterAi* bot : manager.ctBots) shownCt += bot->object.IsActive();
  // The player takes the fifth place on the side chosen, so one bot of that side stays hidden.
  EXPECT_EQ(shownT, 4) << "four bots beside the player";
  EXPECT_EQ(shownCt, 5);
  EXPECT_EQ(Shown("roundTimerTxt"), "2:59");
}

TEST_F(Shooter, ARoundIsScoredOnceAndThreeWinsEndTheMatchWithoutAnotherRound) {
  kCsExperience.Set(50);
  StartMatch(true);
  for (int round = 1; round <= 3; ++round) {
    // In the same frame the enemies fall and so do the player and its friends: the first test decides.
    Kill(manager.tBots, 5);
    // Four bots and the player make up the whole side, so both sides are wiped out at once. The
    // round must still give one point to one side, and the enemies' fall is looked at first.
    Kill(manager.ctBots, 4);
    player.health = 0;
    Play("wait 0.05");
    EXPECT_EQ(manager.ctPoint, round);
    EXPECT_EQ(manager.tPoint, 0);
    EXPECT_TRUE(Shows("swatWin"));
    EXPECT_FALSE(Shows("terorWin"));
    if (round < 3) {
      Play("wait 2");
      EXPECT_TRUE(manager.gameStart);
      EXPECT_EQ(player.health, 100);
      // Each round won adds 1500 to the 800 at the start, even for a fallen player: 2300 after the
      // first round and 3800 after the second.
      EXPECT_EQ(player.money, 800 + 1500 * round);
      EXPECT_EQ(player.csCamera->currentWeapon, player.pistol) << "the fallen player starts with a pistol";
      EXPECT_FALSE(Shows("winPanel"));
    }
  }
  EXPECT_TRUE(Shows("swatWinCross"));
  Play("wait 2.05");
  EXPECT_FALSE(strika.dust2Map.IsActive());
  EXPECT_TRUE(Shows("youWinObj"));
  // Drops the plus sign in front of the number. The points are random, so the experience is
  // compared with what the window shows.
  const int point = std::stoi(Shown("youWinPointTxt").substr(1));
  EXPECT_GE(point, 10);
  EXPECT_LT(point, 30);
  EXPECT_FLOAT_EQ(kCsExperience.Get(), 50.0f + static_cast<float>(point));
  EXPECT_EQ(manager.ctPoint, 0);
  // Longer than the two-second break between rounds, so a round that was still scheduled would
  // have started by now.
  Play("wait 5");
  EXPECT_FALSE(manager.gameStart) << "no round starts after the match";
  EXPECT_FALSE(strika.dust2Map.IsActive());
  EXPECT_FALSE(Shows("swatWinCross"));
}

TEST_F(Shooter, TheClockRunsTwoMinutesAndTimeUpLosesTheRoundForThePlayersSide) {
  StartMatch(false);
  // Puts back the moments that StartMatch has used up, so that the two minutes are counted from
  // here.
  player.roundSecond = 60;
  // The fifth enemy stays alive, as its fall would end the round before the clock does.
  Kill(manager.ctBots, 4);  // more enemies down than friends
  Play("wait 0.5");
  EXPECT_EQ(Shown("roundTimerTxt"), "2:59");
  // 0.5 + 119.3 = 119.8 seconds have gone and the round still runs; the next 0.3 take it past 120.
  Play("wait 119.3");
  EXPECT_TRUE(manager.gameStart);
  EXPECT_EQ(player.roundMinute, 1);
  Play("wait 0.3");
  EXPECT_EQ(manager.ctPoint, 1);
  EXPECT_EQ(manager.tPoint, 0);
  EXPECT_EQ(LastSound(), "countarstrikaDefeat");
}

TEST_F(Shooter, TheMatchsResultMovesExperienceAndTheRank) {
  // 95 + 10 raises the rank, and experience starts again from 0 without the surplus. 3 - 5 stops
  // at 0 and leaves the rank alone. The other two rows only add or subtract: 40 + 29 = 69 and 40 -
  // 19 = 21.
  const struct {
    float experience;
    bool win;
    double point;
    float rank, experienceAfter;
  } cases[] = {{95, true, 10, 1, 0}, {3, false, 5, 0, 0}, {40, true, 29, 0, 69}, {40, false, 19, 0, 21}};
  for (const auto& [experience, win, point, rank, experienceAfter] : cases) {
    kCsRank.Set(0);
    kCsExperience.Set(experience);
    StartMatch(false);
    (win ? manager.tPoint : manager.ctPoint) = 3;
    // Scripted after StartMatch, so that the number goes to the draw of the points and not to one
    // made while the match starts.
    engine::Random::Instance->Script({point});
    manager.NextRoundStart();
    EXPECT_FLOAT_EQ(kCsRank.Get(), rank) << experience;
    EXPECT_FLOAT_EQ(kCsExperience.Get(), experienceAfter) << experience;
    EXPECT_EQ(Shown(win ? "youWinPointTxt" : "youLosePointTxt"),
              (win ? "+" : "-") + std::to_string(static_cast<int>(point)));
    Play("wait 0.05");
    EXPECT_EQ(Shown("expTxt"), "%" + std::to_string(static_cast<int>(experienceAfter)) + ".0");
  }
}

TEST_F(Shooter, LeavingARunningMatchCostsFifteenAndAMailButNothingOnceItIsOver) {
  kCsExperience.Set(20);
  StartMatch(true);
  Play("tap @QuitGameButton");
  EXPECT_FLOAT_EQ(kCsExperience.Get(), 5);
  EXPECT_EQ(MailsFrom("VanvE Corp."), 1);
  EXPECT_FALSE(strika.dust2Map.IsActive());
  EXPECT_TRUE(Shows("gameMenuPanel"));
  // The match has been left already, and a second closing must not charge or mail again.
  strika.CloseDustMap();
  EXPECT_FLOAT_EQ(kCsExperience.Get(), 5);
  EXPECT_EQ(MailsFrom("VanvE Corp."), 1);

  // In the break after a round it still costs, and the break's round never comes.
  StartMatch(true);
  Kill(manager.tBots, 5);
  Play("wait 0.05");
  strika.CloseDustMap();
  // 5 - 15 would be below zero, and experience stops at 0.
  EXPECT_FLOAT_EQ(kCsExperience.Get(), 0);
  // Outlasts the break of two seconds, after which the next round would have begun.
  Play("wait 3");
  EXPECT_FALSE(manager.gameStart);

  // Closing the window leaves a running match too.
  kCsExperience.Set(40);
  StartMatch(true);
  // 40 - 15 = 25 here, and the exit to the menu below takes another 15, down to 10.
  window.object.SetActive(false);
  EXPECT_FLOAT_EQ(kCsExperience.Get(), 25);
  EXPECT_FALSE(strika.dust2Map.IsActive());

  // And so does going to the game's menu in the middle of one, as it is left for good.
  computer::ComputerCamera::Instance->OpenComputerPanel(window);
  Play("wait 8.2");
  StartMatch(true);
  engine::Stage::Instance->LoadScene(foundation::kMenuScene);
  Play("wait 0.5");
  EXPECT_FLOAT_EQ(kCsExperience.Get(), 10);
}

TEST_F(Shooter, TheBuyMenuOpensInTheRoundsFirstThirtySecondsAndTakesExactPrices) {
  StartMatch(true);
  player.roundMinute = 2;
  // The round starts at 3:00, so at 2:29.9 the first thirty seconds are just over, and at 2:30.5
  // half a second is left.
  player.roundSecond = 29.9f;
  // In another language an English text proves that the message is shown without being translated.
  engine::Translations::Instance->SetLanguage("de");
  Play("key B");
  EXPECT_FALSE(Shows("marketPanel"));
  EXPECT_THAT(Play("screen"), HasSubstr("Purchase period expired")) << "the shooter's own words, in English";
  engine::Translations::Instance->SetLanguage("en");
  player.roundSecond = 30.5f;
  EXPECT_TRUE(player.csCamera->sway.IsEnabled()) << "the gun sways while the player plays";
  Play("key B");
  EXPECT_TRUE(Shows("marketPanel"));
  EXPECT_TRUE(player.csCamera->sway.IsEnabled()) << "and keeps doing so over the buy menu";
  // One short of the price changes neither the money nor the weapon, while exactly 2700 is enough
  // and leaves 0.
  player.money = 2699;
  Play("tap @BuyKalash");
  EXPECT_EQ(player.money, 2699);
  EXPECT_EQ(player.csCamera->currentWeapon, player.pistol);
  player.money = 2700;
  Play("tap @BuyKalash");
  EXPECT_EQ(player.money, 0);
  EXPECT_EQ(player.csCamera->currentWeapon, player.kalash);
  player.money = 999;
  Play("tap @BuyArmor");
  EXPECT_EQ(player.armor, 100);
  EXPECT_EQ(player.money, 0);
  Play("tap @CloseMarketButton");
  // A minimized window is no longer being played, so the gun has to stop swaying.
  window.Minimize();
  Play("wait 0.05");
  EXPECT_FALSE(player.csCamera->sway.IsEnabled());
}

TEST_F(Shooter, ABotsShotHurtsByItsLevelAndArmourAndMayKillAtOnceWhenNear) {
  StartMatch(true);
  const CounterAi& shooter = *manager.tBots[0];
  player.armor = 100;
  // The first number decides on a kill at once, the second is the damage and the third the armour
  // lost. A tenth of the armour of 100 is taken off the damage: 100 - (25 - 10) = 85, and the
  // armour falls to 70.
  engine::Random::Instance->Script({0.5, 25, 30});
  player.HitPlayer(static_cast<int>(BotLevel::Mid), 5, shooter);
  EXPECT_EQ(player.health, 85);
  EXPECT_EQ(player.armor, 70);

  player.health = 100;
  // With 70 armour left, 12 - 7 = 5 health is lost. The same 0.95 kills in the next shot, from
  // just under 10 m.
  engine::Random::Instance->Script({0.95, 12, 10});
  player.HitPlayer(static_cast<int>(BotLevel::Low), 10, shooter);
  EXPECT_EQ(player.health, 95) << "at 10 m a low bot never kills at once";
  // One number is enough, as a kill at once draws neither damage nor armour loss.
  engine::Random::Instance->Script({0.95});
  player.HitPlayer(static_cast<int>(BotLevel::Low), 9.9f, shooter);
  EXPECT_EQ(player.health, 0);
  EXPECT_EQ(player.armor, 0);
  EXPECT_TRUE(Shows("deadPanel"));
  EXPECT_TRUE(manager.deadComfirimed);
  EXPECT_EQ(window.object.Find<engine::Text>("killFeed/killerInfo1/killerTxt").GetText(), shooter.aiName);
  player.HitPlayer(static_cast<int>(BotLevel::Ultimate), 1, shooter);
  EXPECT_EQ(player.health, 0) << "the dead are not hit again";
  // The notice of the player's death goes away by itself after about seven seconds.
  Play("wait 7.1");
  EXPECT_FALSE(manager.deadComfirimed);
}

TEST_F(Shooter, BotsLoseHealthByDamageLessATenthOfArmourAndPayForEnemiesKilled) {
  StartMatch(true);
  CounterAi& enemy = *manager.tBots[0];
  enemy.armor = 45;
  // The health lost is a whole number: 30 less a tenth of 45 is 25.5, and 25 is taken. The
  // scripted 20 comes off the armour, 45 - 20 = 25.
  engine::Random::Instance->Script({20});
  enemy.Hitted(30, true);
  EXPECT_FLOAT_EQ(enemy.health, 75);
  EXPECT_FLOAT_EQ(enemy.armor, 25);
  player.money = 100;
  // Far more than the health left, so the bot dies whatever is drawn for the armour. The kill pays
  // 500, from 100 to 600.
  enemy.Hitted(200, true);
  EXPECT_TRUE(enemy.aiDie);
  EXPECT_EQ(player.money, 600);
  EXPECT_TRUE(manager.killComfirimed);
  enemy.Hitted(200, true);
  EXPECT_EQ(player.money, 600) << "a dead bot is only heard";

  CounterAi& friendBot = *manager.ctBots[0];
  friendBot.armor = 0;
  friendBot.Hitted(200, true);
  EXPECT_TRUE(friendBot.aiDie);
  EXPECT_EQ(player.money, 600) << "a friend pays nothing";
  for (CounterAi* dead : {&enemy, &friendBot}) dead->SetEnabled(true);  // the dead only keep their time
  Play("wait 5.1");
  EXPECT_FALSE(manager.killComfirimed);
}

TEST_F(Shooter, AShotAlongTheSightHitsAFriendAtACost) {
  StartMatch(true);
  CounterAi& friendBot = *manager.ctBots[0];
  friendBot.armor = 0;
  // Two units straight ahead puts the friend in the line of fire. It is moved through its agent,
  // so that the agent's own position agrees with the object's.
  friendBot.myAgent.Warp(player.object.Position() + player.object.Forward() * 2.0f);
  player.money = 2000;
  Play("wait 0.05\npress countarstrika/Fire 0.05");
  EXPECT_LT(friendBot.health, 100);
  // The fine is random, so only its range is checked: at least 100 and less than 1000.
  EXPECT_LT(player.money, 2000 - 99);
  EXPECT_GT(player.money, 2000 - 1000);
  // One round gone shows that the short press fired a single shot.
  EXPECT_EQ(player.pistol->ammo, player.pistol->MaxAmmo - 1);
}

TEST_F(Shooter, TheFeedsFourthRowOverwritesTheFirstAndGoesWithItsFirstSchedule) {
  StartMatch(true);
  KillerInfoManager& feed = *player.killerInfoManager;
  feed.ShowMyInfo("A", "B", true);
  Play("wait 1");
  feed.ShowMyInfo("C", "D", false);
  feed.ShowMyInfo("E", "F", true);
  Play("wait 1");
  // There are three rows, so the fourth message takes row 0 again, two seconds after the first. At
  // 4.1 seconds that row is hidden although its new text has been up for only 2.1, while row 1,
  // shown at one second, is still there.
  feed.ShowMyInfo("G", "H", false);
  EXPECT_EQ(feed.rows[0].killerTxt.GetText(), "G");
  Play("wait 2.1");
  EXPECT_FALSE(feed.rows[0].row.IsActive()) << "row 1 goes when it was first due";
  EXPECT_TRUE(feed.rows[1].row.IsActive());
}

TEST_F(Shooter, ABotWithFewerThanTwoPatrolPointsIsRefused) {
  engine::Object& soldier =
      engine::Models::Instance->Get("countarstrika-soldier-t").CopyHidden(manager.object);
  // The agent, the collider and the weapons are all supplied, so that the single patrol point is
  // the one thing left to be refused.
  soldier.Add<engine::NavAgent>();
  soldier.Add<engine::Collider>(engine::ColliderPiece{.shape = engine::CapsuleShape{}});
  std::vector<Weapon*> weapons{manager.tBots[0]->weapons};
  EXPECT_THAT(engine::DataErrorOf([&] {
                soldier.Add<CounterAi>(true, std::vector<engine::Pose>{{}}, BotTuning{}, weapons, manager,
                                       player);
              }),
              HasSubstr("two patrol points"));
}

TEST_F(Shooter, TheWallHackOutlinesTheOtherSideAddsLiveVirusesAndMayBanAtARoundStart) {
  computer::WallHack& hack = *computer::WallHack::Instance;
  const int viruses = computer::Avest::Instance->totalvirusCount;
  hack.WallHackButton();
  EXPECT_TRUE(hack.walHackOn);
  // Compared with the count before the button, as the desktop may have viruses already.
  EXPECT_EQ(computer::Avest::Instance->totalvirusCount, viruses + 20) << "the count that the night saves";
  kCsRank.Set(4);
  kCsExperience.Set(30);
  StartMatch(true);
  EXPECT_FALSE(strika.banned) << "never at the match's start";
  hack.object.SetActive(true);
  Play("wait 0.05");
  // The player is on the other team, so the first T bot is an enemy and the first CT bot a friend.
  EXPECT_TRUE(manager.tBots[0]->outline.IsEnabled());
  EXPECT_FALSE(manager.ctBots[0]->outline.IsEnabled());

  // Each later round's start bans with a chance of one half.
  int rounds = 0;
  // With a chance of one half for each round, twenty rounds without a ban happen about once in a
  // million runs.
  for (; rounds < 20 && !strika.banned; ++rounds) {
    // Without this the third win would end the match, and no further round would start to bring a
    // ban.
    manager.ctPoint = 0;
    Kill(manager.tBots, 5);
    Play("wait 2.1");
  }
  ASSERT_TRUE(strika.banned);
  EXPECT_FLOAT_EQ(kCsRank.Get(), 0);
  EXPECT_FLOAT_EQ(kCsExperience.Get(), 0);
  EXPECT_TRUE(Shows("hackPanel"));
  EXPECT_FALSE(strika.dust2Map.IsActive());
  hack.CloseWallHack();
  EXPECT_FALSE(manager.tBots[0]->outline.IsEnabled());

  // The ban lasts for the day and is lifted when the player falls asleep, but the lost rank and
  // experience are not checked again.
  foundation::SleepManager::Instance->fellAsleep.Raise();
  EXPECT_FALSE(strika.banned);
}

TEST_F(Shooter, ATournamentIsJoinedByItsMailedAddressAndAWinPaysItsPrize) {
  computer::TournamentPage& page = *computer::TournamentPage::Instance;
  engine::Field& field = strika.inputField;
  field.SetText("123.45a:6 7");
  EXPECT_EQ(field.GetText(), "123.45:67") << "the field takes what an address is made of";

  page.SetTournamentIP("123.456.78:9012", 900);
  // The start of the address and one with a wrong last digit are both turned away, so the whole
  // text has to match.
  for (const std::string typed : {"123", "123.456.78:9013"}) {
    field.SetText(typed);
    Play("tap @JoinButton");
    EXPECT_FALSE(strika.tournamentJoin) << typed;
    EXPECT_THAT(Play("screen"), HasSubstr("IP address not found"));
  }
  field.SetText("123.456.78:9012");
  Play("wait 2\ntap @JoinButton");
  EXPECT_TRUE(strika.tournamentJoin);
  EXPECT_TRUE(strika.tournamentisStart);
  EXPECT_TRUE(Shows("matchFoundedPanel"));

  foundation::kCardMoney.Set(100);
  Play("wait 20.1\ntap @SwatButton");
  // StartMatch is not used here, so the bots have to be stopped by hand.
  for (CounterAi* bot : manager.allBots) bot->SetEnabled(false);
  manager.ctPoint = 3;
  manager.NextRoundStart();
  // The 100 on the card and the prize of 900 that was set with the address.
  EXPECT_FLOAT_EQ(foundation::kCardMoney.Get(), 1000);
  EXPECT_TRUE(page.completed);
  EXPECT_EQ(page.currentTournamentIP, "");
  EXPECT_EQ(computer::kTournamentIp.Get(), "");
  EXPECT_EQ(MailsFrom("Tournament Co."), 1);
  EXPECT_FALSE(strika.tournamentJoin);

  // Winning has cleared the page's address, so the one that worked before is no longer found.
  Play("wait 1\ntap @JoinButton");
  EXPECT_FALSE(strika.tournamentJoin) << "a played tournament's address leads nowhere";
}

TEST_F(Shooter, TheKeysThatItBindsMoveTheShootersPlayerAndNotTheWalker) {
  StartMatch(true);
  const engine::Vec3 walker = player::PlayerController::Instance->object.Position();
  const engine::Vec3 start = player.object.Position();
  // Both players live in the same game and both could answer to W. The shooter's has to cover more
  // than 2 units in half a second, while the walker may not move by more than 0.01.
  Play("key W 0.5");
  EXPECT_GT(glm::distance(player.object.Position(), start), 2);
  EXPECT_THAT(player::PlayerController::Instance->object.Position(), engine::IsNear(walker, 0.01f));
}

}  // namespace
}  // namespace games
