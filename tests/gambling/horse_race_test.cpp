/*
 * Tests the horse race page: the slider's limits, the refusals, the payout and a full race. The
 * fixture opens the page with 1000 on the card, and most tests set the page's fields or tap its
 * controls before starting a race. The stake leaves the card at the start and a win pays it back
 * threefold, so balances are checked at both points.
 */
#include "computer/gambling/horse_race.h"
#include "computer/browser/web_browser_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/slider.h"
#include "foundation/language.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"
#include "tests/computer/gambling_site.h"

namespace computer {
namespace {

using foundation::kCardMoney;

using HorseRace = GamblingSite<HorsePage>;

TEST_F(HorseRace, TheSliderStartsAtThirtyPercentOfWhatTheCardHoldsUpTo2000) {
  EXPECT_FLOAT_EQ(site.betSlider.Max(), 1000);
  EXPECT_FLOAT_EQ(site.betSlider.Value(), 300);
  kCardMoney.Set(5000);
  // The slider's limits are set when the page opens, so it must be left and entered again to see
  // the new balance. 30 percent is taken of the capped maximum: 0.3 * 2000 = 600, not 1500.
  WebBrowserManager::Instance->OpenWebPage(WebBrowserManager::Instance->StartPage());
  game.RunUntil(30, [this] { return !site.object.IsActive(); });
  WebBrowserManager::Instance->OpenWebPage(site.object.Require<Url>());
  game.RunUntil(30, [this] { return site.object.IsActive(); });
  EXPECT_FLOAT_EQ(site.betSlider.Max(), 2000);
  EXPECT_FLOAT_EQ(site.betSlider.Value(), 600);
  EXPECT_TRUE(site.selectedColor.empty());
}

TEST_F(HorseRace, RefusalsComeInTheirOrderAndTakeNothing) {
  struct Case {
    std::string_view color;
    float stake, card, budget;
    std::string_view warning;
  };
  // Each case also fails the later checks where it can, which proves the order: the first has no
  // horse, no stake and no budget, yet only the horse is mentioned. The last passes the first
  // three and stops at the budget of 5.
  for (const Case& c :
       {Case{"", 0, 0, 0, "You must choose a horse"}, Case{"red", 0, 1000, 0, "minimum bet amount is $1"},
        Case{"red", 300, 200, 0, "Insufficient funds"},
        Case{"red", 300, 1000, 5, "You don't want to do this anymore"}}) {
    SCOPED_TRACE(c.warning);
    site.selectedColor = c.color;
    site.betSlider.SetValue(c.stake);
    kCardMoney.Set(c.card);
    foundation::PlayerStats::Instance->gamblingMotivation = c.budget;
    site.StartRace();
    // The closing wait lets the warning disappear, as one that comes while another shows is
    // dropped.
    Play("wait 0.1\nexpect text \"" + std::string(c.warning) + "\"\nwait 1.6");
    EXPECT_FLOAT_EQ(kCardMoney.Get(), c.card);
    EXPECT_FLOAT_EQ(Budget(), c.budget);
    EXPECT_FALSE(site.gamePanel.IsActive());
  }
}

TEST_F(HorseRace, TheRefusalsAreSaidInThePlayersLanguage) {
  foundation::kLanguage.Set("german");
  foundation::ApplyStoredLanguage();
  site.StartRace();
  Play("wait 0.1\nexpect text \"Du musst ein Pferd wählen\"\nwait 1.6");
  site.selectedColor = "red";
  // The slider still stands at its opening 300 and the card holds enough, so the low budget is the
  // only reason left to refuse.
  foundation::PlayerStats::Instance->gamblingMotivation = 5;
  site.StartRace();
  Play("wait 0.1\nexpect text \"Darauf hast du keine Lust mehr\"");
  foundation::kLanguage.Set("english");
  foundation::ApplyStoredLanguage();
}

TEST_F(HorseRace, AWinPaysThreeTimesThePaidStakeWhateverTheSliderSaysAtTheFinish) {
  Play("tap @SelectedBlue\nslide @betSlider 300\ntap @StartRace");
  // Sliding lands only near 300, so the sums below use the stake that the page really took.
  const float stake = site.stake;
  EXPECT_NEAR(stake, 300, 1);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1000 - stake);
  EXPECT_FLOAT_EQ(Budget(), 90);
  EXPECT_TRUE(site.gamePanel.IsActive());
  EXPECT_FALSE(site.betSlider.IsInteractable()) << "the stake holds still while they run";
  // The slider is moved during the race to show that the payout uses the stored stake. For a stake
  // of 300 the card goes from 700 to 700 + 900 = 1600, while 1000 on the slider would have paid
  // far more.
  site.betSlider.SetValue(1000);

  site.RaceCompleted("blue");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1000 + 2 * stake);
  EXPECT_TRUE(site.winPanel.IsActive());
  EXPECT_TRUE(site.object.Find("winBlue").IsActive());
  EXPECT_FALSE(site.object.Find("winRed").IsActive());
  EXPECT_TRUE(site.betSlider.IsInteractable());

  // Those that come in after the first change nothing.
  site.RaceCompleted("blue");
  site.RaceCompleted("red");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1000 + 2 * stake);
  EXPECT_TRUE(site.object.Find("winBlue").IsActive());
}

TEST_F(HorseRace, TheRunnersRaceToTheLineAndTheFirstThereDecides) {
  Play("tap @SelectedGreen\ntap @StartRace\nuntil 20 text \"The winner\"");
  EXPECT_FALSE(site.gamePanel.IsActive());
  EXPECT_FALSE(site.raceStart);
  int shown = 0;
  for (std::string_view color : {"Red", "Blue", "Green", "Yellow"}) {
    // An active sign adds 1, so a sum of 1 means that exactly one winner is shown.
    shown += site.object.Find("win" + std::string(color)).IsActive();
  }
  EXPECT_EQ(shown, 1);
  const bool greenWon = site.object.Find("winGreen").IsActive();
  // The test does not fix the winner, so both results are allowed for: with a stake of 300 the
  // card ends at 1600 if green won and at 700 if not.
  EXPECT_FLOAT_EQ(kCardMoney.Get(), greenWon ? 1000 + 2 * site.stake : 1000 - site.stake);
  Play("tap @BackRace");
  EXPECT_FALSE(site.winPanel.IsActive());
}

}  // namespace
}  // namespace computer
