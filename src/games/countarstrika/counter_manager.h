#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace games {

class CounterAi;
class CountarStrika;
class CsPlayerMovement;
class ManuelCameraRenderer;

/// The match of the team shooter, on the map's root: five against five, rounds of two minutes, and the first
/// side to win three takes the match. It puts the bots out at every round, decides each round once, and
/// hands the result to the window.
class CounterManager : public engine::Component, public engine::Shared<CounterManager> {
 public:
  static constexpr int kPointsToWin = 3;
  static constexpr float kBreakSeconds = 2;
  static constexpr int kRoundBonus = 500;
  static constexpr float kDeadFlagSeconds = 7;

  CounterManager(engine::Object& map, std::vector<engine::Object*> tSpawn,
                 std::vector<engine::Object*> ctSpawn, std::vector<std::string> botNames);

  void GameFirstStart();
  /// The next round, or the match's end, after the break.
  void StartNextRound();
  void NextRoundStart();
  void EndGameClean();
  /// The player has been killed: the stream's chat speaks of it for a while.
  void DeadConfirmed();

  std::array<CounterAi*, 5> tBots{};
  std::array<CounterAi*, 5> ctBots{};
  std::vector<CounterAi*> allBots;
  const std::vector<engine::Object*> tSpawn;
  const std::vector<engine::Object*> ctSpawn;
  const std::vector<std::string> botNames;
  int tPoint = 0;
  int ctPoint = 0;
  bool gameStart = false;
  bool killComfirimed = false;
  bool deadComfirimed = false;
  CsPlayerMovement* csPlayer = nullptr;
  CountarStrika* counterStrika = nullptr;
  ManuelCameraRenderer* manualCameraRenderir = nullptr;
  /// The round's banner and the caption of each side that may win it.
  engine::Object* winPanel = nullptr;
  engine::Object* terorWin = nullptr;
  engine::Object* swatWin = nullptr;

 private:
  void Update(float dt) override;
  /// Shows, hides and places the bots of both sides, and sets up each that is shown.
  void PutOutBots();
  void PutOutSide(std::array<CounterAi*, 5>& bots, const std::vector<engine::Object*>& spawns,
                  bool playersSide);
  /// Side `terrorists` wins the round.
  void WinRound(bool terrorists);
  static bool AllDead(const std::array<CounterAi*, 5>& bots, int count);
  void ShowBanner(bool shown, bool terrorists);

  engine::Pending nextRound;
  engine::Pending deadFlag;
};

}  // namespace games
