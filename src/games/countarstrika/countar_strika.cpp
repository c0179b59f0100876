/*
 * Runs the shooter's window as a set of panels whose active flags are its state. OnShow starts the
 * launcher, which leads to the menu; a ranked search or a tournament address then opens the
 * match-found panel, and Update fills its bar and turns on the map and the side choice. A match
 * ends through EndGame, Banned or CloseDustMap, each of which hides the map and brings the menu
 * back. Rank and experience live in stored keys, and a tournament's end is reported to its page.
 */
#include "games/countarstrika/countar_strika.h"

#include <algorithm>
#include <cmath>

#include "computer/browser/mail_manager.h"
#include "computer/gambling/tournaments.h"
#include "computer/store/steam_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/routine.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "games/countarstrika/counter_manager.h"
#include "games/countarstrika/cs_player.h"

namespace games {
namespace {

using engine::Tr;

// The load is counted in percent, so this is a full bar.
constexpr float kMatchFound = 100;
// Bounds, in seconds, for the random length of a ranked search.
constexpr int kSearchFrom = 10;
constexpr int kSearchBelow = 20;

// Reuses the window's audio source if it has one and adds one otherwise, then sets it up the same
// way in both cases. It runs in the constructor's initializer list, as mySource is a reference and
// must be bound there.
engine::AudioSource& WindowSource(engine::Object& window) {
  engine::AudioSource* source = window.Get<engine::AudioSource>();
  if (!source) source = &window.Add<engine::AudioSource>();
  source->group = "computer";
  source->range = 0;
  return *source;
}

}  // namespace

CountarStrika::CountarStrika(engine::Object& window, engine::Object& dust2Map)
    : Component(window),
      dust2Map(dust2Map),
      inputField(Find<engine::Field>("inputField")),
      matchmakingTimeTxt(Find<engine::Text>("matchmakingTimeTxt")),
      matchfoundedSlider(Find<engine::Progress>("matchfoundedSlider")),
      matchFoundedPercentTxt(Find<engine::Text>("matchFoundedPercentTxt")),
      corsshair(Find<engine::Icon>("corsshair")),
      crosshairs{"crosshairs", "plus", "checkbox-blank-circle-outline", "crosshairs-gps"},
      youWinPointTxt(Find<engine::Text>("youWinPointTxt")),
      youLosePointTxt(Find<engine::Text>("youLosePointTxt")),
      rankTxt(Find<engine::Text>("rankTxt")),
      rankMainTxt(Find<engine::Text>("rankMainTxt")),
      expTxt(Find<engine::Text>("expTxt")),
      experienceSlider(Find<engine::Progress>("experienceSlider")),
      mySource(WindowSource(window)) {
  const auto listen = [this](std::string_view button, void (CountarStrika::*method)()) {
    Find<engine::Button>(button).clicked.Listen(*this, method);
  };
  listen("StartRankedButton", &CountarStrika::StartRanked);
  listen("CancelMatchmakingButton", &CountarStrika::CancelMatchmaking);
  listen("JoinButton", &CountarStrika::JoinButton);
  listen("SwatButton", &CountarStrika::SwatSelected);
  listen("TerroristButton", &CountarStrika::TerroristSelected);
  listen("QuitGameButton", &CountarStrika::CloseDustMap);
  listen("OptionsButton", &CountarStrika::ClickUiButtonSfx);
  // A second listener on the same button, beside the click sound bound above.
  Find<engine::Button>("OptionsButton").clicked.Listen([this] { optionPanel.SetActive(true); });
  Find<engine::Button>("CloseOptionsButton").clicked.Listen([this] {
    ClickUiButtonSfx();
    optionPanel.SetActive(false);
  });
  // The buttons are crosshair0 to crosshair3, one for each icon name, so another icon needs
  // another button in the window. The index is captured by value because the loop's variable is
  // gone by the time of a click.
  for (int i = 0; i < static_cast<int>(crosshairs.size()); ++i) {
    Find<engine::Button>("crosshair" + std::to_string(i)).clicked.Listen([this, i] {
      ClickUiButtonSfx();
      ChangeCrosshair(i);
    });
  }
  Find<engine::Button>("CloseMarketButton").clicked.Listen([this] {
    ClickUiButtonSfx();
    marketPanel.SetActive(false);
  });
  dust2Map.SetActive(false);
}

void CountarStrika::OnShow() {
  for (engine::Object* panel : {&gameloadingPanel, &gameMenuPanel, &matchmakingPanel, &optionPanel,
                                &matchFoundedPanel, &gameRawImage, &endGamePanel, &hackPanel}) {
    panel->SetActive(false);
  }
  matchmakingTime = 0;
  // A window closed and opened again within the launcher's 8 seconds would otherwise have two
  // launchers running, and the older one would bring up the menu early.
  launcher.Cancel();
  launcher = StartRoutine(Launcher());
  matchFoundedTimer = 0;
  tournamentisStart = tournamentJoin = false;
  // The ban outlasts closing the window, so its panel is put back after the loop above has hidden
  // it.
  if (banned) hackPanel.SetActive(true);
}

// Closing the window leaves the map, as its own button does, and so does leaving the game for its menu in
// the middle of a match: each costs what quitting a ranked match costs. A window destroyed alone leaves
// nothing.
void CountarStrika::OnHide() {
  if (object.IsDoomed()) return;
  CloseDustMap();
  if (computer::SteamLibrary* library = computer::SteamLibrary::Instance.Get()) library->ShutdownGame();
}

engine::Routine CountarStrika::Launcher() {
  co_await engine::Seconds(kLauncherWait);
  gameloadingPanel.SetActive(true);
  co_await engine::Seconds(kLoadingSeconds);
  gameloadingPanel.SetActive(false);
  gameMenuPanel.SetActive(true);
}

// The search time needs no reset here, since OnShow and CancelMatchmaking both leave it at 0.
// Update does the counting for as long as the panel is active.
void CountarStrika::StartRanked() {
  matchmakingPanel.SetActive(true);
  matchmakingTarget = engine::RandomInt(kSearchFrom, kSearchBelow);
  ClickUiButtonSfx();
  endGamePanel.SetActive(false);
}

// Serves the cancel button and also the successful end of a search, where Update calls it before
// showing the match.
void CountarStrika::CancelMatchmaking() {
  matchmakingPanel.SetActive(false);
  matchmakingTime = 0;
  ClickUiButtonSfx();
}

void CountarStrika::JoinButton() {
  const computer::TournamentPage* page = computer::TournamentPage::Instance.Get();
  const std::string& typed = inputField.GetText();
  // An address of 3 characters or fewer is refused even if it matches the page's.
  if (page && typed.size() > 3 && typed == page->currentTournamentIP) {
    // A tournament skips the search and goes straight to the loading bar. EndGame needs both flags
    // to treat the result as a tournament's.
    tournamentisStart = true;
    matchFoundedPanel.SetActive(true);
    mySource.PlayOneShot(engine::Sound("countarstrikaFound"));
    tournamentJoin = true;
  } else {
    foundation::Warn("IP address not found", 1.5f);  // the shooter's own, in English
  }
  endGamePanel.SetActive(false);
}

void CountarStrika::SwatSelected() {
  choosePanel.SetActive(false);
  csPlayer->SelectedSwatTeam();
  ClickUiButtonSfx();
  endGamePanel.SetActive(false);
}

void CountarStrika::TerroristSelected() {
  choosePanel.SetActive(false);
  csPlayer->SelectedTerroristTeam();
  ClickUiButtonSfx();
  endGamePanel.SetActive(false);
}

// A number with no icon is ignored and leaves the present crosshair.
void CountarStrika::ChangeCrosshair(int value) {
  if (value < 0 || value >= static_cast<int>(crosshairs.size())) return;
  corsshair.SetIcon(crosshairs[value]);
}

void CountarStrika::ClickUiButtonSfx() { mySource.PlayOneShot(engine::Sound("countarstrikaClick")); }

void CountarStrika::Update(float dt) {
  const float rank = computer::kCsRank.Get();
  if (shownRank.Changes(rank)) {
    rankTxt.SetText(engine::Plain(rank));
    rankMainTxt.SetText(engine::Plain(rank));
  }
  // Compared in tenths, the precision of the text: 45.67 gives 457 and shows as 45.7, so smaller
  // changes do not rewrite it.
  if (shownExperience.Changes(static_cast<int>(std::round(experienceSlider.Value() * 10)))) {
    expTxt.SetText("%" + engine::Fixed(experienceSlider.Value(), 1));
  }

  if (matchmakingPanel.IsActive()) {
    matchmakingTime += dt;
    if (shownSearch.Changes(static_cast<int>(matchmakingTime))) {
      matchmakingTimeTxt.SetText(std::to_string(static_cast<int>(matchmakingTime)));
    }
    // With a target of 12, the search ends in the first frame at or past 12 seconds.
    if (matchmakingTime >= static_cast<float>(matchmakingTarget)) {
      CancelMatchmaking();
      matchFoundedPanel.SetActive(true);
      mySource.PlayOneShot(engine::Sound("countarstrikaFound"));
    }
  }

  if (matchFoundedPanel.IsActive()) {
    if (shownPercent.Changes(static_cast<int>(matchFoundedTimer * 10))) {
      matchFoundedPercentTxt.SetText("%" + engine::Fixed(matchFoundedTimer, 1));
    }
    // At the default speed of 5 percent a second the bar takes 20 seconds to fill.
    matchFoundedTimer += dt * gameLoadSpeed;
    matchfoundedSlider.SetValue(matchFoundedTimer);
    if (matchFoundedTimer >= kMatchFound) {
      matchFoundedPanel.SetActive(false);
      // The map goes live together with the side choice, so from here on leaving counts as leaving
      // a match.
      for (engine::Object* part : {&dust2Map, &gameRawImage, &choosePanel}) part->SetActive(true);
      // The match's picture takes the place of the menu, which its end brings back.
      gameMenuPanel.SetActive(false);
    }
  }

  // The HUD follows the map each frame, so the methods that hide the map need not hide it too.
  csHud.SetActive(dust2Map.IsActive());
  if (counterManager) {
    ShowMarks(counterManager->tPoint, rebel1Cross, rebel2Cross, rebelWinCross);
    ShowMarks(counterManager->ctPoint, swat1Cross, swat2Cross, swatWinCross);
  }
}

// Marks add up as a side scores: going from 0 to 1 to 2 leaves the first and second both lit, and
// 3 adds the winning one. Only a count of 0 puts them out, which clears the board for a new match.
void CountarStrika::ShowMarks(int points, engine::Object& first, engine::Object& second,
                              engine::Object& won) {
  if (points == 0) {
    for (engine::Object* mark : {&first, &second, &won}) mark->SetActive(false);
  }
  if (points == 1) first.SetActive(true);
  if (points == 2) second.SetActive(true);
  if (points == 3) won.SetActive(true);
}

// The point argument is only shown. The experience key must already hold the match's gain or loss
// when this is called, or it will not count toward the rank here.
void CountarStrika::EndGame(bool playerisWin, float point) {
  dust2Map.SetActive(false);
  gameRawImage.SetActive(false);
  gameMenuPanel.SetActive(true);
  endGamePanel.SetActive(true);
  // Experience beyond the threshold is not carried over: 104 raises the rank by one and leaves 0,
  // not 5.
  if (kCsExperience.Get() >= kExperienceForRank) {
    computer::kCsRank.Add(1);
    kCsExperience.Set(0);
  }
  // A loss can take the stored value below zero; it is raised to 0 before the slider shows it.
  if (kCsExperience.Get() < 0) kCsExperience.Set(0);
  experienceSlider.SetValue(kCsExperience.Get());
  youWinObj.SetActive(playerisWin);
  youLoseObj.SetActive(!playerisWin);
  if (playerisWin) {
    youWinPointTxt.SetText("+" + engine::Plain(point));
  } else {
    youLosePointTxt.SetText("-" + engine::Plain(point));
  }
  if (!tournamentisStart || !tournamentJoin) return;
  computer::TournamentPage* page = computer::TournamentPage::Instance.Get();
  // Paid before CompleteTournament, which hands the page a prize of 0.
  if (playerisWin && page) foundation::kCardMoney.Add(static_cast<float>(page->tournamentWinPrize));
  CompleteTournament();
  if (playerisWin && computer::MailManager::Instance) {
    computer::MailManager::Instance->GenerateMail(
        "Tournament Co.", Tr("The tournament reward has been sent to your credit card."));
  }
}

// Closes the tournament whether it was won, lost or cut short by a ban. Clearing both flags keeps
// a later ranked match from being paid as a tournament.
void CountarStrika::CompleteTournament() {
  tournamentisStart = tournamentJoin = false;
  if (computer::TournamentPage* page = computer::TournamentPage::Instance.Get()) {
    page->completed = true;
    page->SetTournamentIP("", 0);
  }
}

void CountarStrika::Banned() {
  banned = true;
  dust2Map.SetActive(false);
  gameRawImage.SetActive(false);
  gameMenuPanel.SetActive(true);
  endGamePanel.SetActive(false);
  hackPanel.SetActive(true);
  computer::kCsRank.Set(0);
  kCsExperience.Set(0);
  // A banned player's tournament ends without a prize, since only EndGame pays one.
  if (tournamentisStart && tournamentJoin) CompleteTournament();
}

void CountarStrika::CloseDustMap() {
  // Tested before the map is hidden below. EndGame and Banned hide it themselves, so closing the
  // window after a finished match brings no mail and no penalty.
  if (dust2Map.IsActive()) {
    if (computer::MailManager::Instance) {
      computer::MailManager::Instance->GenerateMail(
          "VanvE Corp.",
          Tr("We detected that you left the rank match before Countar Strika game ended. So we reduced your "
             "rank score a little. Please be more respectful of other players. -This is an automated "
             "message, "
             "please do not reply"));
    }
    // Leaving costs experience and not rank, and never goes below zero: 40 becomes 25, and 10
    // becomes 0.
    kCsExperience.Set(std::max(kCsExperience.Get() - kLeavingPenalty, 0.0f));
  }
  if (counterManager) counterManager->EndGameClean();
  dust2Map.SetActive(false);
  // What else leaving does: back to the menu, over no picture.
  for (engine::Object* panel : {&gameRawImage, &choosePanel, &marketPanel}) panel->SetActive(false);
  // When the window is closing this has no lasting effect, as OnShow hides the menu again until
  // the launcher has run.
  gameMenuPanel.SetActive(true);
}

}  // namespace games
