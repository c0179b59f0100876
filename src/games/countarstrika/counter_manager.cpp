/*
 * Runs a match as a chain of rounds. `GameFirstStart` opens the first; `Update` watches for its
 * end while `gameStart` is true; `WinRound` scores it and starts a break, after which
 * `NextRoundStart` either opens another round or ends the match. `csPlayer` and `counterStrika`
 * are set from outside and used without a test, so they must be in place before the first round.
 */
#include "games/countarstrika/counter_manager.h"

#include <algorithm>

#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/hardware/case.h"
#include "computer/security/wall_hack.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "games/countarstrika/countar_strika.h"
#include "games/countarstrika/counter_ai.h"
#include "games/countarstrika/cs_player.h"
#include "games/countarstrika/weapon.h"
#include "games/manuel_camera_renderer.h"

namespace games {

CounterManager::CounterManager(engine::Object& map, std::vector<engine::Object*> tSpawn,
                               std::vector<engine::Object*> ctSpawn, std::vector<std::string> botNames)
    : Component(map), tSpawn(std::move(tSpawn)), ctSpawn(std::move(ctSpawn)), botNames(std::move(botNames)) {
  if (this->tSpawn.size() < 5 || this->ctSpawn.size() < 5) {
    throw engine::DataError("the shooter's map needs five spawn points of each side");
  }
}

void CounterManager::GameFirstStart() {
  // A break left from an earlier match would otherwise start a round in the middle of this one.
  nextRound.Cancel();
  tPoint = ctPoint = 0;
  PutOutBots();
  ShowBanner(false, false);
  gameStart = true;
  killComfirimed = deadComfirimed = false;
  if (manualCameraRenderir) manualCameraRenderir->SetFpsFromCase();
}

void CounterManager::PutOutSide(std::array<CounterAi*, 5>& bots, const std::vector<engine::Object*>& spawns,
                                bool playersSide) {
  for (std::size_t i = 0; i < bots.size(); ++i) {
    CounterAi& bot = *bots[i];
    // The player takes the place of the last bot on its own side, so that side has four bots and
    // the other five.
    const bool shown = !(playersSide && i == bots.size() - 1);
    bot.object.SetActive(shown);
    if (!shown) continue;
    bot.object.SetPose({spawns[i]->Position(), spawns[i]->Rotation()});
    bot.myAgent.Warp(spawns[i]->Position());
  }
}

void CounterManager::PutOutBots() {
  PutOutSide(ctBots, ctSpawn, csPlayer->isCt);
  PutOutSide(tBots, tSpawn, csPlayer->isT);
  // Comes after both sides are placed, so that each bot's first walk starts at its spawn point. A
  // hidden bot is not reset and its `aiDie` means nothing, which is why `Update` counts only four
  // on the player's side.
  for (CounterAi* bot : allBots) {
    if (bot->object.IsActive()) bot->SetBot();
  }
}

void CounterManager::ShowBanner(bool shown, bool terrorists) {
  if (winPanel) winPanel->SetActive(shown);
  if (terorWin) terorWin->SetActive(shown && terrorists);
  if (swatWin) swatWin->SetActive(shown && !terrorists);
}

// Looks at the first `count` bots only; 4 leaves out the one whose place the player has.
bool CounterManager::AllDead(const std::array<CounterAi*, 5>& bots, int count) {
  return std::all_of(bots.begin(), bots.begin() + count, [](const CounterAi* bot) { return bot->aiDie; });
}

// Each round is decided once: the first test that decides it ends the tests.
void CounterManager::Update(float) {
  if (!gameStart) return;
  const CsPlayerMovement& player = *csPlayer;
  const bool playerDead = player.health <= 0;
  if (player.isCt) {
    // The order settles a tie: if both sides are wiped out in the same frame, the terrorists lose,
    // whichever side the player is on.
    if (AllDead(tBots, 5)) return WinRound(false);
    if (playerDead && AllDead(ctBots, 4)) return WinRound(true);
  } else {
    if (playerDead && AllDead(tBots, 4)) return WinRound(false);
    if (AllDead(ctBots, 5)) return WinRound(true);
  }
  // Time is up: the player's side has lost.
  if (player.roundMinute <= 0) WinRound(!player.isT);
}

void CounterManager::WinRound(bool terrorists) {
  ShowBanner(true, terrorists);
  (terrorists ? tPoint : ctPoint) += 1;
  // Stops `Update` from scoring the same round again on each frame of the break.
  gameStart = false;
  StartNextRound();
  const bool playersSide = terrorists == csPlayer->isT;
  csPlayer->source.PlayOneShot(engine::Sound(playersSide ? "countarstrikaVictory" : "countarstrikaDefeat"));
}

void CounterManager::StartNextRound() {
  nextRound = CallAfter(kBreakSeconds, [this] { NextRoundStart(); });
}

void CounterManager::NextRoundStart() {
  // The third point ends the match: at 2 to 1, a win makes it 3 to 1 and no further round starts.
  if (tPoint > 2 || ctPoint > 2) {
    const bool win = (csPlayer->isT ? tPoint : ctPoint) == kPointsToWin;
    float point = 0;
    if (win) {
      point = static_cast<float>(engine::RandomInt(10, 30));
      kCsExperience.Add(point);
    } else {
      point = static_cast<float>(engine::RandomInt(5, 20));
      // Experience does not go below zero: with 3 left and 12 drawn, it ends at 0, while `EndGame`
      // is still given 12.
      kCsExperience.Set(std::max(kCsExperience.Get() - point, 0.0f));
    }
    counterStrika->EndGame(win, point);
    EndGameClean();
    return;
  }
  PutOutBots();
  ShowBanner(false, false);
  csPlayer->roundMinute = 2;
  csPlayer->roundSecond = 60;
  csPlayer->money += kRoundBonus;
  csPlayer->NewRoundStarted();
  gameStart = true;
  const computer::WallHack* wallHack = computer::WallHack::Instance.Get();
  // Drawn once for each round after the first, with a chance of about one half while the wall hack
  // is on.
  if (wallHack && wallHack->walHackOn && engine::RandomValue() > 0.5f) counterStrika->Banned();
}

void CounterManager::DeadConfirmed() {
  deadComfirimed = true;
  deadFlag = CallAfter(kDeadFlagSeconds, [this] { deadComfirimed = false; });
}

// Puts the score, the player's health and armour, the clock and the weapon back to their starting
// values.
void CounterManager::EndGameClean() {
  // A break that was still running ends with the match, so that no round starts after it.
  nextRound.Cancel();
  ShowBanner(false, false);
  csPlayer->deadPanel.SetActive(false);
  tPoint = ctPoint = 0;
  csPlayer->health = 100;
  csPlayer->armor = 0;
  csPlayer->roundMinute = 2;
  csPlayer->roundSecond = 59;
  if (csPlayer->csCamera && csPlayer->pistol) csPlayer->csCamera->OpenWeapon(*csPlayer->pistol);
  killComfirimed = deadComfirimed = false;
}

}  // namespace games
