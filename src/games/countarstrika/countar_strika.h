/*
 * Declares the shooter's window, whose steps are driven by which panel is active: showing the
 * search or match-found panel is what makes Update advance it. The match reports back through
 * EndGame and Banned, and is reached through the two pointers csPlayer and counterManager, which
 * start out null.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/store/key.h"

namespace engine {
class AudioSource;
class Field;
class Icon;
class Progress;
class Text;
}  // namespace engine

namespace games {

class CounterManager;
class CsPlayerMovement;

/// Experience toward the next rank, as it is stored; the rank itself is the tournament page's key.
inline constexpr engine::Key<float> kCsExperience{"csexperinece"};

/// The team shooter's window: its launcher, ranked matchmaking, the tournament join, the side choice, the
/// match's result, the ban and leaving the map. The map's root holds the match, the player and the bots, so
/// hiding it pauses all of a match.
class CountarStrika : public engine::Component, public engine::Shared<CountarStrika> {
 public:
  // Seconds before the loading panel appears. With the loading time below, the menu comes 8
  // seconds after the window is shown.
  static constexpr float kLauncherWait = 1;
  static constexpr float kLoadingSeconds = 7;
  // Percent of the loading bar gained each second.
  static constexpr float kGameLoadSpeed = 5;
  // Experience lost by leaving while the map is active.
  static constexpr float kLeavingPenalty = 15;
  // Reaching exactly this much is enough for the next rank.
  static constexpr float kExperienceForRank = 99;

  CountarStrika(engine::Object& window, engine::Object& dust2Map);

  void StartRanked();
  void CancelMatchmaking();
  void JoinButton();
  void SwatSelected();
  void TerroristSelected();
  void ChangeCrosshair(int value);
  void ClickUiButtonSfx();
  void CloseDustMap();

  void EndGame(bool playerisWin, float point);
  void Banned();

  engine::Object& gameloadingPanel = Find("gameloadingPanel");
  engine::Object& gameMenuPanel = Find("gameMenuPanel");
  engine::Object& matchmakingPanel = Find("matchmakingPanel");
  // Seconds searched so far; it grows only while matchmakingPanel is active.
  float matchmakingTime = 0;
  // Seconds the present search will take. StartRanked draws a new value each time.
  int matchmakingTarget = 10;
  engine::Object& matchFoundedPanel = Find("matchFoundedPanel");
  // Percent loaded, which grows only while matchFoundedPanel is active.
  float matchFoundedTimer = 0;
  float gameLoadSpeed = kGameLoadSpeed;
  engine::Object& choosePanel = Find("choosePanel");
  engine::Object& marketPanel = Find("marketPanel");
  engine::Object& optionPanel = Find("optionPanel");
  // Handed in rather than found below the window, and held by reference, so it must outlive this
  // component.
  engine::Object& dust2Map;
  engine::Object& gameRawImage = Find("GameRawImage");
  engine::Object& endGamePanel = Find("endGamePanel");
  engine::Object& hackPanel = Find("hackPanel");
  engine::Object& csHud = Find("csHud");
  engine::Field& inputField;
  // This and tournamentJoin are set together by JoinButton and cleared together by OnShow and
  // CompleteTournament.
  bool tournamentisStart = false;
  bool tournamentJoin = false;
  // Nothing in this class clears it, so the hack panel returns at each opening of the window.
  bool banned = false;
  // Must be set before a side is chosen, as both choices call it directly.
  CsPlayerMovement* csPlayer = nullptr;
  // May be null, in which case the score marks stay as they are and leaving cleans up no match.
  CounterManager* counterManager = nullptr;

 private:
  void OnShow() override;
  void OnHide() override;
  void Update(float dt) override;
  engine::Routine Launcher();
  void CompleteTournament();
  void ShowMarks(int points, engine::Object& first, engine::Object& second, engine::Object& won);

  engine::Text& matchmakingTimeTxt;
  engine::Progress& matchfoundedSlider;
  engine::Text& matchFoundedPercentTxt;
  engine::Icon& corsshair;
  // Icon names; a name's position is the number in its button's name and the value ChangeCrosshair
  // takes.
  const std::vector<std::string> crosshairs;
  engine::Object& youWinObj = Find("youWinObj");
  engine::Object& youLoseObj = Find("youLoseObj");
  engine::Text& youWinPointTxt;
  engine::Text& youLosePointTxt;
  engine::Text& rankTxt;
  engine::Text& rankMainTxt;
  engine::Text& expTxt;
  engine::Progress& experienceSlider;
  engine::Object& rebel1Cross = Find("rebel1Cross");
  engine::Object& rebel2Cross = Find("rebel2Cross");
  engine::Object& rebelWinCross = Find("rebelWinCross");
  engine::Object& swat1Cross = Find("swat1Cross");
  engine::Object& swat2Cross = Find("swat2Cross");
  engine::Object& swatWinCross = Find("swatWinCross");
  engine::AudioSource& mySource;
  // Kept so that OnShow can cancel a launcher still waiting before it starts another.
  engine::Pending launcher;
  // These remember what the texts last showed, so that Update writes a text only when its value
  // changes.
  engine::LastValue<float> shownRank;
  // Experience and percent are kept in tenths, the search in whole seconds.
  engine::LastValue<int> shownExperience, shownSearch, shownPercent;
};

}  // namespace games
