/*
 * Checks the computer's antivirus, its wall hack and the market that sells the hacks. ScanStep is
 * tested alone with scripted random draws, and the rest is played on the first home's running
 * computer. The virus total is shared: scans lower it, while nights and the wall hack raise it,
 * and it is stored so that a continued game finds it again. Purchases draw on kBitcoins and are
 * recorded at payment, before any download ends. Both fixtures open their window or page in the
 * constructor, so a test begins with it in front.
 */
#include <gtest/gtest.h>

#include <string>

#include "computer/browser/web_browser_manager.h"
#include "computer/coins/mining.h"
#include "computer/desktop/computer_camera.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/hardware/case.h"
#include "computer/security/avest.h"
#include "computer/security/deep_web.h"
#include "computer/security/vpn.h"
#include "computer/security/wall_hack.h"
#include "engine/core/random.h"
#include "foundation/day/save_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "tests/computer/desktop_test_base.h"

namespace computer {
namespace {

TEST(ScanStep, RemovesPartOfWhatItFoundAndFindsPartOfWhatIsThere) {
  engine::Random random(1);
  // The draws come in pairs, a chance and then an amount. ScanStep is not handed `random`, so the
  // script has to reach it through shared state and must be set before each call.
  const struct {
    ScanCounts before;
    int total;
    std::initializer_list<double> draws;
    ScanCounts after;
  } cases[] = {
      {{0, 0}, 30, {0.9, 29}, {29, 0}},           // all of them may be found at once
      {{12, 8}, 30, {0.6, 5, 0.1, 8}, {20, 12}},  // half the found, capped; a third of the rest
      {{10, 0}, 10, {0.2, 2, 0.9, 9}, {10, 2}},   // never more found than there are
      {{3, 1}, 0, {}, {3, 1}},                    // nothing there, nothing done
  };
  for (const auto& [before, total, draws, after] : cases) {
    // In the second row clearing comes first: 8 + 5 = 13 is capped at the 12 found so far, and
    // then 12 + 8 makes 20 found. In the first row nothing has been found yet, so no draws are
    // spent on clearing. In the third, 10 + 9 is capped at the total of 10.
    random.Script(draws);
    EXPECT_EQ(ScanStep(before, total), after) << total;
  }
  ScanCounts counts;
  // Here the draws are no longer scripted. The loop checks that cleared ≤ found ≤ total holds
  // after each step, not only at the end.
  for (int step = 0; step < 500; ++step) {
    counts = ScanStep(counts, 40);
    ASSERT_LE(counts.found, 40);
    ASSERT_LE(counts.cleared, counts.found);
  }
  EXPECT_EQ(counts.cleared, 40) << "a long scan removes them all";
}

/// The antivirus, installed and open on the first home's running computer.
class Antivirus : public DesktopTest {
 protected:
  Antivirus() { Open(); }

  // The short wait lets some frames pass, so that the window has been updated before a test uses
  // it.
  void Open() {
    ComputerCamera::Instance->OpenComputerPanel(Window("avest"));
    Play("wait 0.1");
  }
  static PanelStats& Window(std::string_view name) {
    return MonitorCanvasObj::Instance->desktop.Find("windows/" + std::string(name)).Require<PanelStats>();
  }
  // Dereferences the running case, so it may be called only while a computer is on.
  static Case& Running() { return *MonitorCanvasObj::Instance->RunningCase(); }
  /// The warning that it gives, once the last one has gone.
  std::string Warns(const std::function<void()>& act) {
    // Two seconds pass first so that an earlier tip is gone; the text is then read straight after
    // the action, with no frames between.
    Play("wait 2");
    act();
    return foundation::WarningTipManager::Instance->object.Find<engine::Text>("destTxt").GetText();
  }

  // Belongs to the scene the fixture began with; after a restart the antivirus is reached through
  // Avest::Instance again.
  Avest& avest = *Avest::Instance;
};

TEST_F(Antivirus, AScanOfTheChosenDiskTakesItsTimeAndTakesAwayWhatItRemoved) {
  Running().hddCurrentCapacity[0] = 40;
  avest.totalvirusCount = 30;
  avest.SelectedHdd1();
  Play("wait 0.1");
  // The scan covers the used space and 5 GB more: 40 gives 45, and 3 gives 8 further down. The
  // wait before this lets the antivirus pick up the changed disk.
  EXPECT_FLOAT_EQ(avest.totalGb, 45);
  avest.StartScan();
  // 45 / 0.35 is about 128.6 seconds, so the scan still runs at 128 and is over at 129.
  Play("wait 128");
  EXPECT_TRUE(avest.startScan) << "45 GB at 0.35 GB a second";
  EXPECT_GT(avest.foundedVirusCount, 0);
  Play("wait 1");
  ASSERT_FALSE(avest.startScan);
  EXPECT_FALSE(avest.virusProcess);
  EXPECT_LE(avest.clearvirusCount, avest.foundedVirusCount);
  // Only viruses that were cleared leave the computer; those found but not cleared stay in the
  // total.
  EXPECT_EQ(avest.totalvirusCount, 30 - avest.clearvirusCount);
  EXPECT_TRUE(MonitorCanvasObj::Instance->desktop.Find<engine::Button>("startScanBtn").IsInteractable());

  // A small scan is slower: 3 GB used gives 8 GB at 0.1 GB a second
  Running().hddCurrentCapacity[0] = 3;
  Play("wait 0.1");
  avest.StartScan();
  // 8 / 0.1 = 80 seconds, checked from both sides at 79.5 and 80.5.
  Play("wait 79.5");
  EXPECT_TRUE(avest.startScan);
  Play("wait 1");
  EXPECT_FALSE(avest.startScan);
}

TEST_F(Antivirus, RefusesWhatItCannotScan) {
  EXPECT_EQ(Warns([&] { avest.StartScan(); }), "I must choose the disk to be scanned");
  EXPECT_FALSE(avest.startScan);
  ASSERT_EQ(Running().PartAt(Case::ssd2), nullptr) << "the first computer has one disk";
  EXPECT_EQ(Warns([&] { avest.SelectedHdd2(); }), "No connected hardware found");
  avest.SelectedHdd1();
  Play("wait 0.1");
  avest.StartScan();
  EXPECT_EQ(Warns([&] { avest.SelectedHdd1(); }), "I can't change this until the scan is finished");
  // A refused choice must leave the earlier one as it was, both during a scan and, below, without
  // a computer.
  EXPECT_TRUE(MonitorCanvasObj::Instance->desktop.Find("selectedC").IsActive()) << "the disk stays chosen";

  // With no computer running there is no disk to choose
  Play("wait 50");
  ASSERT_FALSE(avest.startScan);
  // Taking away the screen's case stands in for a computer that is off. Running() must not be
  // called after this.
  MonitorCanvasObj::Instance->myCase = nullptr;
  EXPECT_EQ(Warns([&] { avest.SelectedHdd1(); }), "No connected hardware found");
  EXPECT_TRUE(MonitorCanvasObj::Instance->desktop.Find("selectedC").IsActive());
}

TEST_F(Antivirus, AScanWhoseWindowWasClosedGoesOnWhenItOpensAndALaterScanWorks) {
  // Plenty of viruses, so that the scan is all but sure to find some.
  avest.totalvirusCount = 200;
  avest.SelectedHdd1();
  Play("wait 0.1");
  avest.StartScan();
  Play("wait 3");
  ASSERT_TRUE(avest.virusProcess) << "a count update waits";
  Window("avest").ClosePanel();
  Play("wait 20");
  // Closing the window drops the pending update, so its flag has to be cleared too. If it stayed
  // set, the scan would take an update to be on its way and start no other.
  EXPECT_FALSE(avest.virusProcess) << "the waiting update went with the window";
  EXPECT_TRUE(avest.startScan);
  Open();
  EXPECT_TRUE(avest.virusProcess) << "the scan starts the next one";
  Play("wait 50");
  EXPECT_FALSE(avest.startScan);
  EXPECT_GT(avest.foundedVirusCount, 0);

  avest.StartScan();
  EXPECT_TRUE(avest.startScan);
  // A new scan counts from zero and does not add to the last one's result.
  EXPECT_EQ(avest.foundedVirusCount, 0);
  Play("wait 11");
  EXPECT_GT(avest.foundedVirusCount, 0) << "its updates come as before";
}

TEST_F(Antivirus, TheNightAddsVirusesAndKeepsThoseThatTheWallHackBrought) {
  avest.totalvirusCount = 7;
  foundation::SaveManager::Instance->Save();
  const int afterNight = avest.totalvirusCount;
  // A night adds from 0 to 49 to the 7 already there, so only a range can be expected.
  EXPECT_GE(afterNight, 7);
  EXPECT_LT(afterNight, 7 + 50);
  EXPECT_EQ(kTotalVirusCount.Get(), afterNight);

  Window("avest").ClosePanel();
  ComputerCamera::Instance->OpenComputerPanel(Window("wallhack"));
  Play("wait 0.1");
  // The first run brings 250 viruses and switching the hack on another 20, hence the 270 below.
  EXPECT_EQ(avest.totalvirusCount, afterNight + 250) << "its first run";
  Play("tap @WallHackButton\nwait 0.1\nexpect text \"Active\"\nexpect text \"Turn off\"");
  EXPECT_TRUE(WallHack::Instance->walHackOn);
  EXPECT_EQ(avest.totalvirusCount, afterNight + 270);
  // The stored total follows at once, without waiting for a save.
  EXPECT_EQ(kTotalVirusCount.Get(), afterNight + 270);
  Play("tap @ClosePanel");
  EXPECT_FALSE(WallHack::Instance->walHackOn) << "closing its window turns it off";

  foundation::SaveManager::Instance->Save();
  const int saved = kTotalVirusCount.Get();
  // The second night adds a random number again, so the exact value is read here and compared
  // after the restart.
  EXPECT_GE(saved, afterNight + 270) << "the night keeps them";
  Play("restart\ncontinue");
  EXPECT_EQ(Avest::Instance->totalvirusCount, saved);
}

/// The hidden market, open in the browser of the first home's computer.
class DarkWeb : public DesktopTest {
 protected:
  DarkWeb() {
    Play("tap @browserIcon\ntap @deepwebBookmark");
    // The page may take up to 30 seconds to load. The outcome is not checked here; the first test
    // asserts that the page is open.
    game.RunUntil(30, [this] { return page.object.IsActive(); });
  }

  bool Shows(std::string_view name) const { return page.object.Find(name).IsActive(); }
  // Goes through the instance and not through `page`, so it also works after a restart.
  static bool HasWallHackIcon() {
    return MonitorCanvasObj::Instance->desktop.Find("desktopIcons/wallhackIcon").IsActive();
  }
  void Connect() {
    // Sets the flag directly and skips the connecting; the page notices it during the wait.
    Vpn::Instance->vpnOnline = true;
    Play("wait 0.1");
  }

  DeepWeb& page = *DeepWeb::Instance;
};

TEST_F(DarkWeb, OpensOnlyThroughTheVpn) {
  ASSERT_TRUE(page.object.IsActive());
  EXPECT_TRUE(Shows("vpnRequired"));
  EXPECT_FALSE(Shows("mainPage"));
  Connect();
  EXPECT_FALSE(Shows("vpnRequired"));
  EXPECT_TRUE(Shows("mainPage"));
}

TEST_F(DarkWeb, SellsEachHackForHalfAThousandthOfABitcoinAndTheWallHackComesDownWhileItIsOpen) {
  Connect();
  // Just under the price of 0.005, so both purchases must be refused and the balance left
  // untouched.
  kBitcoins.Set(0.0049f);
  Play("tap @BuyBackdoorHack\nexpect text \"Not enough BTC found\"\nwait 2\ntap @wallHackBtn");
  EXPECT_EQ(kBackdoorHack.Get(), 0);
  EXPECT_EQ(kBuyedWallHack.Get(), 0);
  EXPECT_FLOAT_EQ(kBitcoins.Get(), 0.0049f);

  kBitcoins.Set(0.005f);
  Play("tap @BuyBackdoorHack\nwait 0.1\nexpect text \"0.00000BTC\"");
  EXPECT_EQ(kBackdoorHack.Get(), 1);
  EXPECT_FLOAT_EQ(kBitcoins.Get(), 0);

  kBitcoins.Set(0.005f);
  Play("tap @wallHackBtn\nwait 0.1");
  // The purchase is recorded before the download ends, which lets a game left halfway still have
  // the hack.
  EXPECT_EQ(kBuyedWallHack.Get(), 50) << "paid for from the first moment";
  EXPECT_FLOAT_EQ(kBitcoins.Get(), 0);
  EXPECT_FALSE(Shows("wallHackBtn"));
  EXPECT_TRUE(Shows("wallHackDownload"));
  // The download takes 50 seconds: after 21.1 it stands at 42.2 percent, at 49.1 the icon is not
  // there yet, and at 50.3 it is.
  Play("wait 21\nexpect text \"%42.\"\nwait 28");
  EXPECT_FALSE(HasWallHackIcon());
  Play("wait 1.2");
  EXPECT_TRUE(HasWallHackIcon());
  EXPECT_TRUE(Shows("wallHackBuyCompleted"));
  EXPECT_FALSE(Shows("wallHackDownload"));
}

TEST_F(DarkWeb, AWallHackPaidForIsThereInAContinuedGameThoughItHadNotComeDown) {
  Connect();
  kBitcoins.Set(0.01f);
  // One second in, the download has barely begun when the game is saved.
  Play("tap @wallHackBtn\nwait 1");
  foundation::SaveManager::Instance->Save();
  Play("restart\ncontinue");
  EXPECT_TRUE(HasWallHackIcon());
  EXPECT_FALSE(Vpn::Instance->vpnOnline) << "the VPN is off in every new session";
  EXPECT_FALSE(DeepWeb::Instance->object.Find("wallHackBtn").IsActive());
  EXPECT_TRUE(DeepWeb::Instance->object.Find("wallHackBuyCompleted").IsActive());
}

}  // namespace
}  // namespace computer
