/*
 * Buys houses on the real estate page and rides to homes with the Zuber app, checking the effects
 * on the card, front doors, map and player. A purchase takes the full price and saves a key, from
 * which the doors, map marks and buy buttons are set again at any later check. A ride takes 50,
 * darkens the screen and moves the player to the chosen home's arrival point. It must finish even
 * if its window closes on the way.
 */
#include "computer/browser/web_browser_manager.h"
#include "computer/desktop/computer_camera.h"
#include "computer/homes/real_estate.h"
#include "computer/homes/zuber_app.h"
#include "engine/scene/stage.h"
#include "engine/ui/controls/slider.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/money.h"
#include "home/house/door.h"
#include "player/map/hud_navigation_manager.h"
#include "player/player_controller.h"
#include "tests/computer/desktop_test_base.h"

namespace computer {
namespace {

using foundation::kCardMoney;

std::vector<home::Door*> FrontDoorsOf(std::string_view home) {
  std::vector<home::Door*> doors;
  // A home can have several front doors, which share one name, so the whole home is walked instead
  // of looking up the first match.
  engine::SceneRoot().Find(home).ForEachBelow<home::Door>([&](home::Door& door) {
    if (door.object.name == "frontDoor") doors.push_back(&door);
  });
  return doors;
}

bool MarkedOnTheMap(std::string_view kind) {
  for (const player::MarkerKind& each : player::HudNavigationManager::Instance->kinds) {
    if (each.name == kind) return each.isOn;
  }
  // An unknown kind gives the same answer as a mark that is off, so a misspelt name would pass a
  // check for false.
  return false;
}

// A home where no front door is found also counts as locked.
bool AllLocked(std::string_view home) {
  for (const home::Door* door : FrontDoorsOf(home)) {
    if (!door->isLocked) return false;
  }
  return true;
}

class RealEstate : public DesktopTest {
 protected:
  RealEstate() {
    Play("tap @browserIcon");
    WebBrowserManager::Instance->OpenWebPage(page.object.Require<Url>());
    game.RunUntil(30, [this] { return page.object.IsActive(); });
  }

  // The page is looked up through the manager, so the manager must stay declared first.
  RealEstateManager& manager = *RealEstateManager::Instance;
  RealEstatePage& page = manager.object.Require<RealEstatePage>();
};

TEST_F(RealEstate, AHouseIsBoughtWithItsWholePriceAndOpensEveryFrontDoor) {
  // House 3 on the page is index 2 in the prices and keys, and "home4" in the scene: the index is
  // one below the house's number and the home one above it.
  const float price = manager.houseValue[2];
  // The count makes sure that doors were found, as the lock check would pass without them.
  ASSERT_EQ(FrontDoorsOf("home4").size(), 3u);
  ASSERT_TRUE(AllLocked("home4"));

  kCardMoney.Set(price - 1);
  manager.BuyHouse(3);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), price - 1) << "a dollar short";
  EXPECT_FALSE(HouseIsBought(3));
  EXPECT_TRUE(AllLocked("home4"));
  EXPECT_TRUE(page.BuyButton(3).IsInteractable());
  EXPECT_FALSE(page.object.Find("owned3Obj").IsActive());

  kCardMoney.Set(price);
  manager.BuyHouse(3);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 0);
  // A bought house is saved as 50, well over the mark of 4 that a key must pass to count as
  // bought.
  EXPECT_EQ(kHouseBuyed[2].Get(), 50);
  for (const home::Door* door : FrontDoorsOf("home4")) EXPECT_FALSE(door->isLocked);
  EXPECT_FALSE(page.BuyButton(3).IsInteractable());
  EXPECT_TRUE(page.object.Find("owned3Obj").IsActive());
  EXPECT_TRUE(AllLocked("home3")) << "the other houses stay for sale";
  EXPECT_TRUE(page.BuyButton(1).IsInteractable());
}

TEST_F(RealEstate, ABoughtHouseIsAppliedAgainFromItsKeyAlone) {
  // The keys are written directly with no purchase, so whatever changes afterwards comes from the
  // check reading them.
  kHouseBuyed[0].Set(50);
  kHouseBuyed[1].Set(4);  // not above 4: not bought
  manager.CheckBuyButtonsStatus();
  EXPECT_FALSE(AllLocked("home2"));
  EXPECT_FALSE(page.BuyButton(1).IsInteractable());
  EXPECT_TRUE(page.object.Find("owned1Obj").IsActive());
  // The map uses the scene's numbering too: house 1 on the page is "house2" here.
  EXPECT_TRUE(MarkedOnTheMap("house2"));
  EXPECT_FALSE(MarkedOnTheMap("house3"));
  EXPECT_TRUE(AllLocked("home3"));
  EXPECT_TRUE(page.BuyButton(2).IsInteractable());
  EXPECT_FALSE(page.object.Find("owned2Obj").IsActive());
}

class Ride : public DesktopTest {
 protected:
  Ride() { Play("tap @zuberIcon"); }

  bool FadeIsOn() const { return foundation::SleepManager::Instance->faderAnim.GetBool("on"); }
  engine::Vec3 PlayerAt() const { return player::PlayerController::Instance->playerObj.Position(); }
  engine::Vec3 ArrivalOf(std::string_view home) const {
    return engine::SceneRoot().Find(std::string(home) + "/arrival").Position();
  }

  ZuberApp& app = engine::SceneRoot().Find("zuber").Require<ZuberApp>();
  engine::Slider& slider = app.object.Find<engine::Slider>("locationSlider");
};

TEST_F(Ride, FiftyDollarsTakeThePlayerOutsideTheChosenHomeBehindAFadeThatLifts) {
  kCardMoney.Set(49.9f);
  app.Go();
  EXPECT_FALSE(app.teleportRoutineOn);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 49.9f);

  kCardMoney.Set(50);
  // The slider counts from 0, so 4 stands for the fifth home.
  slider.SetValue(4);
  // The slider's new value is given a frame to reach the pictures before they are read.
  game.RunFrames();
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(app.object.Find("house" + std::to_string(i)).IsActive(), i == 5) << "picture of home " << i;
  }
  app.Go();
  app.Go();
  // The card held exactly one fare, so the flag that a ride is on is checked separately once it
  // ends.
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 0) << "a second press during the ride charges nothing";
  EXPECT_TRUE(FadeIsOn());
  EXPECT_EQ(LastSound(), "carGoHomeRoutine");
  game.RunSeconds(5);
  EXPECT_FALSE(app.teleportRoutineOn);
  EXPECT_FALSE(FadeIsOn());
  EXPECT_FALSE(ComputerCamera::Instance->zoomOn) << "the player got up from the computer";
  EXPECT_LT(glm::distance(PlayerAt(), ArrivalOf("home5")), 0.5f);
  EXPECT_TRUE(AllLocked("home5")) << "the villa is not bought, and the player stands outside it";
}

TEST_F(Ride, AWindowClosedDuringTheRideStillArrivesAndLiftsTheFade) {
  // Enough for two fares, so the 50 left at the end shows that closing the window neither charged
  // again nor gave the fare back.
  kCardMoney.Set(100);
  slider.SetValue(1);
  game.RunFrames();
  app.Go();
  app.object.SetActive(false);
  // Closing the window lifts the fade and clears the flag at once, without waiting for the ride's
  // own timing. The player's position is checked after the ride would have ended.
  EXPECT_FALSE(FadeIsOn());
  EXPECT_FALSE(app.teleportRoutineOn);
  game.RunSeconds(4);
  EXPECT_FALSE(FadeIsOn());
  EXPECT_LT(glm::distance(PlayerAt(), ArrivalOf("home2")), 0.5f);
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 50);
}

}  // namespace
}  // namespace computer
