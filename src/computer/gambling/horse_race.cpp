/*
 * Runs a bet on four animated horses, from choosing a colour and a stake to the payout. StartRace
 * takes the stake and starts the Race routine, which only changes the animators' speeds; the
 * result comes from the animation itself, when a runner's clip reaches its finish event and its
 * Horse calls RaceCompleted. The flag raceStart joins the two paths: it blocks a second start
 * during a race and lets one finish settle the bet. OnShow puts the page back to its idle state.
 */
#include "computer/gambling/horse_race.h"

#include <algorithm>

#include "computer/desktop/computer_click.h"
#include "computer/gambling/gambling.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/random.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"

namespace computer {
namespace {

using foundation::kCardMoney;

// Gives kColors.size(), which is 4, for a colour that is not in the list; callers pass the result
// to at(), which throws on it.
std::size_t IndexOf(std::string_view color) {
  return static_cast<std::size_t>(std::find(HorsePage::kColors.begin(), HorsePage::kColors.end(), color) -
                                  HorsePage::kColors.begin());
}

// Needs a lowercase ASCII first letter: "red" becomes "Red", as the names of the page's objects
// spell it.
std::string Capitalised(std::string_view color) {
  std::string name(color);
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

}  // namespace

Horse::Horse(engine::Object& object, HorsePage& horsePage, std::string horseColor)
    : Component(object), horsePage(horsePage), horseColor(std::move(horseColor)) {
  object.Require<engine::Animator>().ClipEvent("finish").Listen(*this, &Horse::CompleteRace);
}

void Horse::CompleteRace() { horsePage.RaceCompleted(horseColor); }

HorsePage::HorsePage(engine::Object& object)
    : Component(object),
      betSlider(Find<engine::Slider>("betSlider")),
      gamePanel(Find("gamePanel")),
      winPanel(Find("winPanel")),
      betTxt(Find<engine::Text>("betTxt")),
      moneyTxt(Find<engine::Text>("moneyTxt")),
      resultTxt(Find<engine::Text>("resultTxt")),
      hooves(Find<engine::AudioSource>("hooves")) {
  // One colour leads to all its objects by name: "red" finds selectedRedObj, winRed, redHorse and
  // the button SelectedRed. The same index then holds for the marks, badges, runners and kColors.
  for (std::size_t i = 0; i < kColors.size(); ++i) {
    const std::string name = Capitalised(kColors[i]);
    selectedObj[i] = &Find("selected" + name + "Obj");
    winBadges[i] = &Find("win" + name);
    engine::Object& runner = Find(std::string(kColors[i]) + "Horse");
    runners[i] = &runner.Require<engine::Animator>();
    runner.Add<Horse>(*this, std::string(kColors[i]));
    // The view points at a literal in kColors, so the click handler can keep it after the
    // constructor ends.
    const std::string_view color = kColors[i];
    Find<engine::Button>("Selected" + name).clicked.Listen(*this, [this, color] { Select(color); });
  }
  Find<engine::Button>("StartRace").clicked.Listen(*this, &HorsePage::StartRace);
  Find<engine::Button>("BackRace").clicked.Listen(*this, [this] {
    winPanel.SetActive(false);
    ComputerClickSfx();
  });
}

engine::Animator& HorsePage::Runner(std::string_view color) { return *runners.at(IndexOf(color)); }

void HorsePage::OnShow() {
  for (engine::Object* mark : selectedObj) mark->SetActive(false);
  ComputerClickSfx();
  selectedColor.clear();
  // The slider ends at the card's balance or $2000, whichever is less, and starts at 30% of that:
  // $500 on the card gives a range up to 500 and a first bet of 150.
  const float most = std::min(kCardMoney.Get(), 2000.0f);
  betSlider.SetMax(most);
  betSlider.SetValue(most * 0.3f);
  // A race left behind is over: its stake stays paid.
  race.Cancel();
  // With the flag down, a finish event from a runner still moving pays nothing.
  raceStart = false;
  hooves.Stop();
  gamePanel.SetActive(false);
  winPanel.SetActive(false);
  betSlider.SetInteractable(true);
}

void HorsePage::Update(float) {
  betTxt.SetText(foundation::Dollars(betSlider.Value()));
  moneyTxt.SetText(foundation::Dollars(kCardMoney.Get()));
}

void HorsePage::Select(std::string_view color) {
  for (engine::Object* mark : selectedObj) mark->SetActive(false);
  ComputerClickSfx();
  selectedObj.at(IndexOf(color))->SetActive(true);
  selectedColor = color;
}

// All refusals come before the payment, so a refused start costs neither money nor motivation.
void HorsePage::StartRace() {
  const auto refuse = [](std::string_view text) {
    foundation::Warn(text, 1.5f);
    ComputerClickSfx();
  };
  if (raceStart) return;
  if (selectedColor.empty()) return refuse(engine::Tr("You must choose a horse"));
  const float bet = betSlider.Value();
  if (bet < 1) return refuse(engine::Tr("minimum bet amount is $1"));
  // The slider's limit dates from OnShow, and the balance may have dropped since, so it is
  // compared again here.
  if (kCardMoney.Get() < bet) return refuse(engine::Tr("Insufficient funds"));
  if (foundation::PlayerStats::Instance->gamblingMotivation < kGambleCost)
    return refuse(engine::Tr("You don't want to do this anymore"));
  foundation::TryPay(kCardMoney, bet);
  stake = bet;
  // The stake that was paid is the one that wins, so the slider holds still until the finish.
  betSlider.SetInteractable(false);
  winPanel.SetActive(false);
  gamePanel.SetActive(true);
  race = StartRoutine(Race());
  foundation::PlayerStats::Instance->gamblingMotivation -= kGambleCost;
  ComputerClickSfx();
}

void HorsePage::DrawSpeeds() {
  for (const std::string_view color : {"yellow", "red", "blue", "green"}) {
    Runner(color).speed = engine::RandomFloat(0.1f, 1.0f);
  }
}

// Speeds are drawn 1, 3, 5 and 7 seconds after the start. The last draw holds until a runner
// finishes, since the routine ends there without ending the race.
engine::Routine HorsePage::Race() {
  raceStart = true;
  for (engine::Animator* runner : runners) {
    runner->SetTrigger("resethorse");
    // Clears the speed left from the last race, so that all four leave the start alike.
    runner->speed = 1;
  }
  hooves.Play();
  co_await engine::Seconds(1);
  for (int draw = 0; draw < 3; ++draw) {
    DrawSpeeds();
    co_await engine::Seconds(2);
  }
  DrawSpeeds();
}

// Every runner that reaches the line calls this. The first one lowers raceStart, and the later
// ones return at the check.
void HorsePage::RaceCompleted(std::string_view winnerColor) {
  gamePanel.SetActive(false);
  if (!raceStart) return;
  raceStart = false;
  // Stops the speed draws that are still waiting if a horse finishes early.
  race.Cancel();
  hooves.Stop();
  betSlider.SetInteractable(true);
  const bool won = winnerColor == selectedColor;
  if (won) {
    // A stake of $100 puts $300 on the card, a gain of $200, because the stake was already taken
    // at the start.
    PayOut(kPayout * stake);
    hooves.PlayOneShot(engine::Sound("horseWin"));
    resultTxt.SetText(engine::Tr("You won {0}", foundation::Dollars(kPayout * stake)));
  } else {
    hooves.PlayOneShot(engine::Sound("horseLose"));
    resultTxt.SetText(engine::Tr("Better luck next race"));
  }
  for (std::size_t i = 0; i < kColors.size(); ++i) winBadges[i]->SetActive(kColors[i] == winnerColor);
  winPanel.SetActive(true);
}

}  // namespace computer
