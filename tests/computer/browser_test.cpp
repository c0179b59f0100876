/*
 * Tests the in-game browser, its mail, the internet provider's packages and boosts, and the speed
 * test. The current download speed in InternetManager ties them together: it sets how long a page
 * loads, packages, boosts and homes change it, and the speed test measures it. Tests either call
 * the managers directly or play scripted taps, then let the game run for loading and measuring to
 * pass. After a scripted restart the managers are fetched again through Instance, because the
 * fixture's references were taken in the earlier run.
 */
#include "computer/browser/mail_manager.h"
#include "computer/browser/web_browser_manager.h"
#include "computer/internet/fast_net_page.h"
#include "computer/internet/internet_manager.h"
#include "computer/internet/internet_setter.h"
#include "computer/internet/speed_test_page.h"
#include "computer/internet/turbo.h"
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/day/save_manager.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/money.h"
#include "tests/computer/desktop_test_base.h"

namespace computer {
namespace {

// From 25 letters on the first 25 are shown, below that only half, so 24 letters give 12, fewer
// than 25 do. The dots are added even to an empty mail.
TEST(MailPreview, ShowsTheStartOfALongMailAndHalfOfAShortOne) {
  EXPECT_EQ(MailManager::Preview(std::string(30, 'a')), std::string(25, 'a') + "....");
  EXPECT_EQ(MailManager::Preview(std::string(25, 'b')), std::string(25, 'b') + "....");
  EXPECT_EQ(MailManager::Preview(std::string(24, 'c')), std::string(12, 'c') + "....");
  EXPECT_EQ(MailManager::Preview(""), "....");
  // Counted in letters, so that no letter is cut in two.
  EXPECT_EQ(MailManager::Preview("Привет! Это письмо от твоего банка."), "Привет! Это письмо от тво....");
  // Nine letters halve to four, rounded down, though each of them takes several bytes.
  EXPECT_EQ(MailManager::Preview("請求書が届きました"), "請求書が....");
}

// The download speed is fixed at 2 so that load times can be worked out in advance.
class Browser : public DesktopTest {
 protected:
  Browser() {
    Play("tap @browserIcon");
    internet.currentDownloadSpeed = 2;
  }

  Url& Page(std::string_view name) {
    return browser.object.Find("webPanels/" + std::string(name)).Require<Url>();
  }
  /// Seconds until the page shows.
  float Load() {
    // Counted in frames of a sixtieth of a second. The cap of 60 seconds makes a page that never
    // loads fail its test instead of hanging it.
    float seconds = 0;
    while (browser.IsLoading() && seconds < 60) game.RunFrames(), seconds += 1 / 60.0f;
    return seconds;
  }
  bool Shows(std::string_view name) { return Page(name).object.IsActive(); }
  std::string Address() { return browser.object.Find<engine::Text>("url").GetText(); }

  WebBrowserManager& browser = *WebBrowserManager::Instance;
  InternetManager& internet = *InternetManager::Instance;
};

// At speed 2 a link takes 99 / 8, about 12.4 seconds, and going back 99 / 16, about 6.2 seconds.
TEST_F(Browser, APageLoadsAtTheDownloadSpeedAndBackGoesOneStepAtTwiceIt) {
  EXPECT_TRUE(Shows("start")) << "the start page is at hand";
  Play("tap @mailBookmark");
  EXPECT_NEAR(Load(), 99 / (4 * 2.0f), 0.1f);
  EXPECT_TRUE(Shows("mail"));
  EXPECT_EQ(Address(), "www.postbird.com/inbox");

  browser.OpenWebPage(Page("fastnet"));
  Load();
  browser.BackPage();
  EXPECT_NEAR(Load(), 99 / (8 * 2.0f), 0.1f);
  EXPECT_TRUE(Shows("mail"));
  // The start page was shown before the mail, yet a second step back loads nothing: after one step
  // the way back is used up.
  browser.BackPage();
  EXPECT_FALSE(browser.IsLoading()) << "there is nothing further back";

  browser.OpenWebPage(Page("mail"));
  EXPECT_FALSE(browser.IsLoading()) << "the page is open already";
}

// One second is far too short for the mail page at speed 2, so it is replaced while still loading.
// It counts as a step in the history all the same, though it was never shown.
TEST_F(Browser, ASecondLinkDuringALoadTakesItsPlaceAndBackLeadsToTheFirst) {
  browser.OpenWebPage(Page("mail"));
  game.RunSeconds(1);
  browser.OpenWebPage(Page("fastnet"));
  Load();
  EXPECT_TRUE(Shows("fastnet"));
  EXPECT_FALSE(Shows("mail"));
  browser.BackPage();
  Load();
  EXPECT_TRUE(Shows("mail"));
}

TEST_F(Browser, WithoutAConnectionAPageNeverLoads) {
  internet.currentDownloadSpeed = 0;
  browser.OpenWebPage(Page("mail"));
  // At speed 2 the same page would be there after about 12.4 seconds, so 20 are enough to tell a
  // stalled load from a slow one.
  game.RunSeconds(20);
  EXPECT_TRUE(browser.IsLoading());
  EXPECT_FALSE(Shows("mail"));
}

// The badge counts unread mails, while the notice depends on whether there are mails at all; the
// two must not be derived from one another.
TEST_F(Browser, TheBadgeCountsTheUnreadMailsAndTheEmptyInboxSaysSo) {
  MailManager& inbox = *MailManager::Instance;
  auto& badge = browser.object.Find<engine::Text>("mailTiptxt");
  engine::Object& noMailInfo = Page("mail").object.Find("noMailInfo");
  EXPECT_TRUE(noMailInfo.IsActive());
  for (const char* sender : {"Bill Corp.", "Blender Inc", "Blender Payment", "Tournament Co."})
    inbox.GenerateMail(sender, "Your payment of $25 has arrived in your bank account.");
  inbox.Mails().back()->OpenContent();
  EXPECT_TRUE(badge.object.IsActive());
  EXPECT_EQ(badge.GetText(), "3");
  EXPECT_FALSE(noMailInfo.IsActive());

  // The opened mail is the last in the list, so three deletions from the front remove just the
  // unread ones. The badge goes, but the read mail still keeps the notice hidden.
  for (int i = 0; i < 3; ++i) inbox.Mails().front()->DeleteMail();
  EXPECT_FALSE(badge.object.IsActive());
  EXPECT_FALSE(noMailInfo.IsActive());
  inbox.Mails().front()->DeleteMail();
  EXPECT_TRUE(noMailInfo.IsActive());
  EXPECT_TRUE(inbox.Mails().empty());
}

// Gives access to the provider's offers, the boost and the connection of the first home, which
// together decide the current speed.
class Internet : public DesktopTest {
 protected:
  FastNetPackage& Offer(std::string_view net) {
    for (FastNetPackage* offer : provider.allNetPackages) {
      if (offer->netName == net) return *offer;
    }
    // A wrong name ends the test at once with a clear message, so callers can use the reference
    // without checking it.
    throw std::runtime_error("no such offer");
  }
  TurboBoost& Boost() { return provider.object.Find("turbo").Require<TurboBoost>(); }

  FastNetPage& provider = *FastNetPage::Instance;
  InternetManager& internet = *InternetManager::Instance;
  TurboManager& turbo = *TurboManager::Instance;
  // ForEachBelow hands over each setter in turn and the last one is kept; the scene needs at least
  // one below this home.
  InternetSetter& firstHome = []() -> InternetSetter& {
    InternetSetter* found = nullptr;
    engine::SceneRoot().Find("town/home1").ForEachBelow<InternetSetter>([&](InternetSetter& setter) {
      found = &setter;
    });
    return *found;
  }();
};

TEST_F(Internet, ABoostGoesOnTopOfAPackageAndOfAHomeAndTheNightTakesItAway) {
  foundation::kCardMoney.Set(1000);
  // A copy, so the values to compare with stay put whatever the purchases below do to the home's
  // connection.
  const Connection basic = firstHome.setConnection;
  Boost().BuyTurboBtn();
  EXPECT_TRUE(turbo.turbo);
  EXPECT_TRUE(turbo.turboObj.IsActive()) << "the taskbar shows it";
  EXPECT_FLOAT_EQ(foundation::kCardMoney.Get(), 1000 - Boost().price);
  // Entering a home applies its connection again, and a running boost has to be added to it rather
  // than be overwritten.
  firstHome.Entered();
  EXPECT_FLOAT_EQ(internet.currentDownloadSpeed, basic.download + Boost().download);
  EXPECT_FLOAT_EQ(internet.currenUploadSpeed, basic.upload + Boost().upload);
  turbo.ResetTurbo();
  EXPECT_FALSE(turbo.turboObj.IsActive());
  EXPECT_FLOAT_EQ(internet.currentDownloadSpeed, basic.download) << "never below the home's connection";
  EXPECT_FLOAT_EQ(internet.currenUploadSpeed, basic.upload);

  // Now the other order: the boost is already running when the package is bought. The package
  // replaces the home's speed underneath, and the boost stays on top until it is reset.
  Boost().BuyTurboBtn();
  FastNetPackage& plus = Offer("home1plus");
  plus.BuyBtn();
  EXPECT_FLOAT_EQ(internet.currentDownloadSpeed, static_cast<float>(plus.downloadSpeed + Boost().download));
  EXPECT_FALSE(plus.buyBtn.IsInteractable());
  turbo.ResetTurbo();
  EXPECT_FLOAT_EQ(internet.currentDownloadSpeed, static_cast<float>(plus.downloadSpeed));
  // Entering the home again must not bring back its slower basic connection once a package is paid
  // for.
  firstHome.Entered();
  EXPECT_FLOAT_EQ(internet.currentDownloadSpeed, static_cast<float>(plus.downloadSpeed))
      << "the package holds";
}

// With 10 on the card both purchases are refused as a whole: no money leaves, no boost starts, no
// bill is set and the speed stays.
TEST_F(Internet, WithoutEnoughOnTheCardNothingIsBought) {
  foundation::kCardMoney.Set(10);
  const float download = internet.currentDownloadSpeed;
  Boost().BuyTurboBtn();
  Offer("home1start").BuyBtn();
  EXPECT_FALSE(turbo.turbo);
  EXPECT_EQ(provider.NetBillPrice, 0);
  EXPECT_FLOAT_EQ(internet.currentDownloadSpeed, download);
  EXPECT_FLOAT_EQ(foundation::kCardMoney.Get(), 10);
}

TEST_F(Internet, APackageIsBilledEveryFourthNightAndKeptBySavingAndLoading) {
  provider.NextDayUpdates();
  EXPECT_FALSE(engine::Key<int>("currentDayForPayBill").Exists()) << "no package, no countdown";
  foundation::kCardMoney.Set(1000);
  Offer("home1ultra").BuyBtn();
  // The countdown starts from 4 and drops by one a night. On the fourth night it would reach 0 and
  // starts again at 4 instead.
  const int counts[] = {3, 2, 1, 4, 3};
  for (const int count : counts) {
    provider.NextDayUpdates();
    EXPECT_EQ(engine::Key<int>("currentDayForPayBill").Get(), count);
  }
  provider.SaveNetPackage();
  internet.SaveSpeed();
  // The button and the bill are changed on purpose after saving, so that the checks can pass only
  // if loading restores them.
  Offer("home1ultra").buyBtn.SetInteractable(true);
  provider.NetBillPrice = 0;
  provider.LoadNetPackage();
  internet.LoadSpeed();
  EXPECT_EQ(provider.NetBillPrice, Offer("home1ultra").price);
  EXPECT_EQ(provider.currentDayForPayBill, 3);
  EXPECT_FALSE(Offer("home1ultra").buyBtn.IsInteractable());
  EXPECT_TRUE(Offer("home1start").buyBtn.IsInteractable());
  EXPECT_FLOAT_EQ(internet.currentDownloadSpeed, static_cast<float>(Offer("home1ultra").downloadSpeed));
}

// Purchases have to be stored at once, since the only full save here comes before them.
TEST_F(Internet, APackageAndABoostBoughtAreKeptThoughTheGameIsLeftBeforeTheNight) {
  foundation::SaveManager::Instance->Save();  // a game to continue
  foundation::kCardMoney.Set(1000);
  FastNetPackage& plus = Offer("home1plus");
  // Price and speed are copied now, because the offer itself belongs to the run that the restart
  // ends.
  const int price = plus.price;
  const float download = static_cast<float>(plus.downloadSpeed);
  plus.BuyBtn();
  Boost().BuyTurboBtn();
  const float card = foundation::kCardMoney.Get();
  const float boosted = internet.currentDownloadSpeed;

  Play("restart \n continue \n wait 0.5");
  EXPECT_FLOAT_EQ(foundation::kCardMoney.Get(), card);
  EXPECT_EQ(FastNetPage::Instance->NetBillPrice, price);
  EXPECT_TRUE(TurboManager::Instance->turbo);
  EXPECT_FLOAT_EQ(InternetManager::Instance->currentDownloadSpeed, boosted);

  // The night ends the boost but not the package, and that must also hold after another restart,
  // so the speed returns to the package's own.
  foundation::SleepManager::Instance->Sleep();
  Play("until 8 key gameday == 1 \n restart \n continue \n wait 0.5");
  EXPECT_FALSE(TurboManager::Instance->turbo) << "the boost was for one day";
  EXPECT_FLOAT_EQ(InternetManager::Instance->currentDownloadSpeed, download);
  EXPECT_EQ(FastNetPage::Instance->NetBillPrice, price);
}

// Both values are below the floor, 0.5 down and 0 up, and come back as 2 and 1. Pages can
// therefore load again after a game is continued.
TEST_F(Internet, LoadedSpeedsAreAtLeastTheSlowestConnection) {
  internet.currentDownloadSpeed = 0.5f;
  internet.currenUploadSpeed = 0;
  internet.SaveSpeed();
  internet.LoadSpeed();
  EXPECT_FLOAT_EQ(internet.currentDownloadSpeed, 2);
  EXPECT_FLOAT_EQ(internet.currenUploadSpeed, 1);
}

// The dial runs backwards: the faster the connection, the smaller the angle. The target is drawn
// at random within a band, hence twenty draws for each speed. The edges count too: 10 still
// belongs to 180 to 237, while 9.9 falls into the slowest band.
TEST(SpeedTest, TheNeedleHeadsForTheBandOfTheSpeed) {
  engine::Random random(7);
  const std::tuple<float, float, float> cases[] = {{150, 0, 3},     {100, 0, 3},    {75, 12, 53},
                                                   {60, 53, 131},   {30, 131, 187}, {10, 180, 237},
                                                   {9.9f, 239, 252}};
  for (const auto& [speed, from, to] : cases) {
    for (int draw = 0; draw < 20; ++draw) {
      const float target = SpeedTestPage::NeedleTarget(speed);
      EXPECT_GE(target, from) << speed;
      EXPECT_LE(target, to) << speed;
    }
  }
}

// The readings scatter, so they are accepted within 31 percent: 80 may read as 55.2 to 104.8. The
// waits are tuned to the phases: download is read after 4 seconds, upload 9 later, and the button
// is free again 1 second after that.
TEST_F(Internet, TheSpeedTestMeasuresDownloadThenUploadAndThenRests) {
  internet.currentDownloadSpeed = 80;
  internet.currenUploadSpeed = 5;
  Play("tap @browserIcon\ntap @speedtestBookmark\nwait 2\ntap \"Start the test\"\nwait 4");
  // The pages are siblings under one parent, so the speed test is found through the provider's
  // page.
  auto& page = provider.object.Parent()->Find("speedtest").Require<SpeedTestPage>();
  const auto& download = provider.object.Parent()->Find<engine::Text>("speedtest/downloadCountTxt");
  EXPECT_NEAR(*engine::ParseFloat(download.GetText()), 80, 80 * 0.31f);
  EXPECT_LE(page.NeedleAngle(), 53);
  EXPECT_FALSE(page.object.Find<engine::Button>("startTestBtn").IsInteractable()) << "while it measures";
  Play("wait 9");
  EXPECT_GE(page.NeedleAngle(), 239) << "slow upload";
  const auto& upload = provider.object.Parent()->Find<engine::Text>("speedtest/uploadCountTxt");
  EXPECT_NEAR(*engine::ParseFloat(upload.GetText()), 5, 5 * 0.31f);
  Play("wait 1");
  EXPECT_TRUE(page.object.Find<engine::Button>("startTestBtn").IsInteractable());
}

}  // namespace
}  // namespace computer
