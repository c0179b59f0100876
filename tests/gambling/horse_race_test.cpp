#include "computer/gambling/horse_race.h"
#include "computer/browser/web_browser_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/slider.h"
#include "foundation/language.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"
#include "tests/computer/desktop_test_base.h"

namespace computer {
namespace {

using foundation::kCardMoney;

class HorseRace : public DesktopTest {
 protected:
  HorseRace() {
    kCardMoney.Set(1000);
    foundation::PlayerStats::Instance->gamblingMotivation = 100;
    Play("tap @browserIcon");
    WebBrowserManager& browser = *WebBrowserManager::Instance;
    browser.OpenWebPage(page.object.Require<Url>());
    game.RunUntil(30, [this] { return page.object.IsActive(); });
  }

  float Budget() const { return foundation::PlayerStats::Instance->gamblingMotivation; }

  HorsePage& page = WebBrowserManager::Instance->object.Find("webPanels/horserace").Require<HorsePage>();
};

TEST_F(HorseRace, TheSliderStartsAtThirtyPercentOfWhatTheCardHoldsUpTo2000) {
  EXPECT_FLOAT_EQ(page.betSlider.Max(), 1000);
  EXPECT_FLOAT_EQ(page.betSlider.Value(), 300);
  kCardMoney.Set(5000);
  WebBrowserManager::Instance->OpenWebPage(WebBrowserManager::Instance->StartPage());
  game.RunUntil(30, [this] { return !page.object.IsActive(); });
  WebBrowserManager::Instance->OpenWebPage(page.object.Require<Url>());
  game.RunUntil(30, [this] { return page.object.IsActive(); });
  EXPECT_FLOAT_EQ(page.betSlider.Max(), 2000);
  EXPECT_FLOAT_EQ(page.betSlider.Value(), 600);
  EXPECT_TRUE(page.selectedColor.empty());
}

TEST_F(HorseRace, RefusalsComeInTheirOrderAndTakeNothing) {
  struct Case {
    std::string_view color;
    float stake, card, budget;
    std::string_view warning;
  };
  for (const Case& c :
       {Case{"", 0, 0, 0, "You must choose a horse"}, Case{"red", 0, 1000, 0, "minimum bet amount is $1"},
        Case{"red", 300, 200, 0, "Insufficient funds"},
        Case{"red", 300, 1000, 5, "You don't want to do this anymore"}}) {
    SCOPED_TRACE(c.warning);
    page.selectedColor = c.color;
    page.betSlider.SetValue(c.stake);
    kCardMoney.Set(c.card);
    foundation::PlayerStats::Instance->gamblingMotivation = c.budget;
    page.StartRace();
    Play("wait 0.1\nexpect text \"" + std::string(c.warning) + "\"\nwait 1.6");
    EXPECT_FLOAT_EQ(kCardMoney.Get(), c.card);
    EXPECT_FLOAT_EQ(Budget(), c.budget);
    EXPECT_FALSE(page.gamePanel.IsActive());
  }
}

TEST_F(HorseRace, TheRefusalsAreSaidInThePlayersLanguage) {
  foundation::kLanguage.Set("german");
  foundation::ApplyStoredLanguage();
  page.StartRace();
  Play("wait 0.1\nexpect text \"Du musst ein Pferd wählen\"\nwait 1.6");
  page.selectedColor = "red";
  foundation::PlayerStats::Instance->gamblingMotivation = 5;
  page.StartRace();
  Play("wait 0.1\nexpect text \"Darauf hast du keine Lust mehr\"");
  foundation::kLanguage.Set("english");
  foundation::ApplyStoredLanguage();
}

TEST_F(HorseRace, AWinPaysThreeTimesThePaidStakeWhateverTheSliderSaysAtTheFinish) {
  Play("tap @SelectedBlue\nslide @betSlider 300\ntap @StartRace");
  const float stake = page.stake;
  EXPECT_NEAR(stake, 300, 1);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1000 - stake);
  EXPECT_FLOAT_EQ(Budget(), 90);
  EXPECT_TRUE(page.gamePanel.IsActive());
  EXPECT_FALSE(page.betSlider.IsInteractable()) << "the stake holds still while they run";
  page.betSlider.SetValue(1000);

  page.RaceCompleted("blue");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1000 + 2 * stake);
  EXPECT_TRUE(page.winPanel.IsActive());
  EXPECT_TRUE(page.object.Find("winBlue").IsActive());
  EXPECT_FALSE(page.object.Find("winRed").IsActive());
  EXPECT_TRUE(page.betSlider.IsInteractable());

  // Those that come in after the first change nothing.
  page.RaceCompleted("blue");
  page.RaceCompleted("red");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 1000 + 2 * stake);
  EXPECT_TRUE(page.object.Find("winBlue").IsActive());
}

TEST_F(HorseRace, TheRunnersRaceToTheLineAndTheFirstThereDecides) {
  Play("tap @SelectedGreen\ntap @StartRace\nuntil 20 text \"The winner\"");
  EXPECT_FALSE(page.gamePanel.IsActive());
  EXPECT_FALSE(page.raceStart);
  int shown = 0;
  for (std::string_view color : {"Red", "Blue", "Green", "Yellow"}) {
    shown += page.object.Find("win" + std::string(color)).IsActive();
  }
  EXPECT_EQ(shown, 1);
  const bool greenWon = page.object.Find("winGreen").IsActive();
  EXPECT_FLOAT_EQ(kCardMoney.Get(), greenWon ? 1000 + 2 * page.stake : 1000 - page.stake);
  Play("tap @BackRace");
  EXPECT_FALSE(page.winPanel.IsActive());
}

}  // namespace
}  // namespace computer
