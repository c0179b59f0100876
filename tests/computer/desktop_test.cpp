/*
 * Tests the computer at the desk: sitting down and getting up, booting, windows and taskbar,
 * installs, and the case with its parts. The fixture starts seated with the computer running, so
 * tests about walking get up first and wait until the camera's zoomOff clears. ComputerCamera
 * moves the view, MonitorCanvasObj holds the screen and the running case, and OpenedAppManager
 * keeps the taskbar's entries. Tests of saving change the live objects, save, restart and
 * continue, then look the objects up again, since the new run has its own.
 */
#include "computer/apps/computer_panel.h"
#include "computer/desktop/computer_camera.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/opened_app_manager.h"
#include "computer/desktop/player_character_manager.h"
#include "computer/hardware/case.h"
#include "computer/hardware/monitor.h"
#include "engine/animation/animator.h"
#include "engine/scene/stage.h"
#include "engine/store/key.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"
#include "foundation/day/save_manager.h"
#include "foundation/quests/quest_manager.h"
#include "home/climate/world_climate.h"
#include "player/desk/table.h"
#include "player/items/all_game_objets.h"
#include "player/player_controller.h"
#include "tests/computer/desktop_test_base.h"

namespace computer {
namespace {

using player::PlayerController;

// Each step is tried at its lower edge and some just below it: 5000 still gets the shortest times
// and 4999 the next, 300 and 299 likewise. A speed of 0 gives the slowest times, not an error.
TEST(BootTimes, FollowTheSpeedOfTheDisks) {
  const std::pair<int, BootTimes> cases[] = {
      {5500, {3, 1.5f}}, {5000, {3, 1.5f}}, {4999, {4, 3}},  {2500, {5, 5}}, {1500, {6, 7}},
      {500, {7, 10}},    {300, {9, 12}},    {299, {11, 15}}, {0, {11, 15}},
  };
  for (const auto& [speed, times] : cases) EXPECT_EQ(BootTimesFor(speed), times) << speed;
}

class Desktop : public DesktopTest {
 protected:
  MonitorCanvasObj& screen = *MonitorCanvasObj::Instance;
  ComputerCamera& camera = *ComputerCamera::Instance;
  // Taken from the screen standing on the current table, so that table must have one when the
  // fixture is built.
  Monitor& monitor = ComputerPanel::Instance->currentTable->_screen->object.Require<Monitor>();

  PanelStats& Window(std::string_view name) {
    return screen.desktop.Find("windows/" + std::string(name)).Require<PanelStats>();
  }
  std::size_t TaskbarEntries() { return OpenedAppManager::Instance->AllOpenedApps().size(); }
};

// Sitting down takes a while, and getting up after half a second interrupts it. The 3 seconds that
// follow give a leftover step of the first movement time to show itself, by freezing the player,
// showing the character or opening the stream camera.
TEST_F(Desktop, LeavingBeforeTheSeatSettlesLeavesTheViewAsItWas) {
  int streamCameras = 0;
  // The listener is attached before the first getting up, so the count of 0 covers the whole
  // sequence.
  camera.OpenStreamCamera.Listen([&] { ++streamCameras; });
  camera.ZoomOffMonitor();
  game.RunUntil(5, [&] { return !camera.zoomOff; });
  ASSERT_FALSE(PlayerController::Instance->freezed);

  camera.ZoomMonitor(monitor);
  game.RunSeconds(0.5f);
  camera.ZoomOffMonitor();
  game.RunSeconds(3);

  EXPECT_FALSE(camera.zoomOn);
  EXPECT_FALSE(camera.zoomOff);
  EXPECT_FALSE(PlayerController::Instance->freezed);
  EXPECT_FALSE(PlayerCharacterManager::Instance->playerCharacter.IsActive());
  EXPECT_EQ(streamCameras, 0);
  EXPECT_TRUE(screen.globalCaseOpen) << "the computer stays on";
}

TEST_F(Desktop, ThePhonesTipLeavesTheSeatsButtonsFreeAndComesBackWithTheHud) {
  engine::Object& tip = engine::SceneRoot().Find("phoneInfoObj");
  ASSERT_TRUE(tip.IsActive()) << "the phone has not been taken out yet";
  // The tip's own flag stays on and something above it in the tree is switched off. That is why it
  // comes back by itself and why the two checks differ.
  EXPECT_FALSE(tip.IsActiveInTree()) << "it would lie over the seat's buttons";

  camera.ZoomOffMonitor();
  game.RunUntil(5, [&] { return !camera.zoomOff; });
  EXPECT_TRUE(tip.IsActiveInTree());
}

TEST_F(Desktop, TheNeedStatusLineSitsAtTheFootWhileSeatedClearOfTheStreamsFigures) {
  const auto& status = engine::SceneRoot().Find("statusObj").Require<engine::Element>();
  // Measured in the canvas's own units, so the hundred units from the foot hold whatever the
  // window's size.
  const float height = status.GetCanvas()->Units().y;
  EXPECT_GT(status.Offset().y, height - 100);
  camera.ZoomOffMonitor();
  game.RunUntil(5, [&] { return !camera.zoomOff; });
  EXPECT_LT(status.Offset().y, 100) << "walking, it is back at the top";
}

// Sitting down folds the quests and has to remember how they were. The last round, closed after
// open, shows that the memory is renewed each time and not left over from the round before.
TEST_F(Desktop, GettingUpLeavesTheQuestsOpenOrFoldedAsTheyWere) {
  engine::Animator& quests = foundation::QuestManager::Instance->questPanel;
  for (const bool open : {false, true, false}) {
    camera.ZoomOffMonitor();
    game.RunUntil(5, [&] { return !camera.zoomOff; });
    quests.SetBool("open", open);
    camera.ZoomMonitor(monitor);
    game.RunSeconds(3);
    EXPECT_FALSE(quests.GetBool("open")) << "they would lie over the screen";
    camera.ZoomOffMonitor();
    game.RunUntil(5, [&] { return !camera.zoomOff; });
    EXPECT_EQ(quests.GetBool("open"), open);
  }
}

// The computer is already running, so it is stopped first to get a fresh boot. CaseStart on the
// case only tells whether it runs; CaseStart on the screen begins the boot.
TEST_F(Desktop, ShuttingDownDuringTheBootNeverShowsTheDesktop) {
  Case& _case = *ComputerPanel::Instance->CurrentCase();
  screen.CaseStop(false);
  EXPECT_FALSE(_case.CaseStart());
  screen.CaseStart(_case);
  game.RunSeconds(1);
  EXPECT_TRUE(screen.object.Find("bootScreen").IsActive());
  screen.CaseStop(false);
  // A boot step still pending after the stop would have 40 seconds to bring up the desktop or the
  // setup panel.
  game.RunSeconds(40);
  EXPECT_FALSE(screen.desktop.IsActive());
  EXPECT_FALSE(screen.SetupPanel.IsActive()) << "a shut-down screen stays dark";
}

// The degree is tied to the change between on and off, not to the call: a second stop must not
// take another one, or the home would cool a little with each repeated shutdown.
TEST_F(Desktop, ARunningComputerWarmsItsHomeByADegreeAndGivesItBackOnce) {
  const home::HouseHotDegree& firstHome = *home::WorldClimateManager::Instance->currentHouseHotDegree;
  const float warm = firstHome.Degree();
  screen.CaseStop(false);
  EXPECT_FLOAT_EQ(firstHome.Degree(), warm - 1);
  screen.CaseStop(true);
  EXPECT_FLOAT_EQ(firstHome.Degree(), warm - 1) << "it was off already";
  // The screen keeps its case after a stop, so the same one can be started again from here.
  screen.CaseStart(*screen.myCase);
  EXPECT_FLOAT_EQ(firstHome.Degree(), warm);
}

TEST_F(Desktop, TheTaskbarRaisesAndMinimisesAWindowAndForgetsItAtPowerOff) {
  PanelStats& information = Window("information");
  PanelStats& wallpapers = Window("wallpapers");
  Play("tap @informationIcon\ntap @wallpapersIcon");
  EXPECT_EQ(TaskbarEntries(), 2u);
  auto& entry = OpenedAppManager::Instance->AllOpenedApps().front()->object.Require<engine::Button>();
  // The information window lies behind the wallpapers at first, so the first click raises it.
  // Being in front, it is minimised by the second, and the third brings it back. It remains the
  // camera's last sibling throughout.
  for (const bool minimised : {false, true, false}) {
    entry.clicked.Raise();
    EXPECT_EQ(information.IsMinimized(), minimised);
    EXPECT_EQ(camera.LastSiblingObj.Get(), &information);
  }
  Play("tap @informationIcon");
  EXPECT_EQ(TaskbarEntries(), 2u) << "one entry for each window";

  wallpapers.ClosePanel();
  EXPECT_EQ(TaskbarEntries(), 1u);
  // Powering off also closes the windows; an entry left behind would point to a window that is no
  // longer open.
  screen.CaseStop(false);
  EXPECT_EQ(TaskbarEntries(), 0u);
  EXPECT_FALSE(information.object.IsActive());
}

// Each drag goes far beyond the desktop, so the window has to be held at its edges. Only the title
// bar must stay inside; the half unit allows for rounding.
TEST_F(Desktop, AWindowDraggedToAnyCornerKeepsItsTitleBarOnTheDesktop) {
  PanelStats& wallpapers = Window("wallpapers");
  const engine::Rect desk = screen.desktop.Find("windows").Require<engine::Element>().Frame();
  // A function rather than a value, because the frame has to be measured anew after each drag.
  const auto bar = [&] { return wallpapers.object.Find("titleBar").Require<engine::Element>().Frame(); };
  Play("tap @wallpapersIcon");
  for (const char* drag : {"2000 2000", "-2000 -2000", "2000 -2000", "-2000 2000"}) {
    Play(std::string("drag @titleBar ") + drag);
    EXPECT_GE(bar().position.x, desk.position.x - 0.5f) << drag;
    EXPECT_GE(bar().position.y, desk.position.y - 0.5f) << drag;
    EXPECT_LE(bar().End().x, desk.End().x + 0.5f) << drag;
    EXPECT_LE(bar().End().y, desk.End().y + 0.5f) << drag;
  }
  Play("tap @ClosePanel");
  EXPECT_FALSE(wallpapers.object.IsActive()) << "its buttons stay in reach";
}

TEST_F(Desktop, TheInformationWindowShowsTheCaseAndTheDeskAndSaysWhatIsMissing) {
  const auto count = [](const std::string& shown, const std::string& words) {
    int found = 0;
    // The search goes on one character after each match, and the words may stand anywhere in the
    // printed screen.
    for (auto at = shown.find(words); at != std::string::npos; at = shown.find(words, at + 1)) ++found;
    return found;
  };
  ComputerPanel::Instance->CurrentCase()->hddCurrentCapacity[0] = 12.5f;
  Play("tap @informationIcon");
  const std::string shown = Play("screen");
  EXPECT_EQ(count(shown, "@valueTxt \"12.5/250GB\""), 1) << shown;
  EXPECT_EQ(count(shown, "@valueTxt \"1.6Ghz\""), 1);
  EXPECT_EQ(count(shown, "@valueTxt \"1.0GB\""), 1) << "a display card's memory has a decimal";
  // The second disk, three memory places and the five places on the desk are empty.
  EXPECT_EQ(count(shown, "\"No component found\""), 10);
  auto& secondDisk = Window("information").object.Find("hdd2").Find<engine::Progress>("hddSlider");
  // An empty place shows a full bar, 1 of 1, so the slider never gets a range of nothing.
  EXPECT_FLOAT_EQ(secondDisk.Value(), 1);
  EXPECT_FLOAT_EQ(secondDisk.Max(), 1);

  // Without a running case five more rows have nothing to show, which turns 10 into 15. The window
  // reads the case again only when refreshed.
  screen.myCase = nullptr;
  Play("tap @RefreshComputerPanel");
  EXPECT_EQ(count(Play("screen"), "\"No component found\""), 15) << "no case runs";
}

// After 10 seconds the icon is still missing, so closing the window falls in the middle of the
// install. Another 91 seconds see it finished, which shows that its progress does not depend on
// the window being open.
TEST_F(Desktop, AnInstallGoesOnBehindAClosedWindowAndEndsOnce) {
  Play("tap @installerIcon\ntap @Btn:7\nwait 10");
  EXPECT_FALSE(screen.desktop.Find("desktopIcons/spotiryIcon").IsActive());
  Window("installer").ClosePanel();
  Play("wait 91");
  EXPECT_EQ(engine::Key<std::string>("spotirydownload").Get(), "complete");
  Play("tap @spotiryIcon");
  EXPECT_TRUE(Window("spotiry").object.IsActive());
}

TEST_F(Desktop, ACaseIsReadyWithTheSecondPlacesAloneAndIsWorthItsFirstParts) {
  Case& _case = *ComputerPanel::Instance->CurrentCase();
  // Copied before the case is emptied, as the loop below clears the very items the copy is taken
  // from.
  std::vector<player::StoredItem> parts = _case.items;
  for (player::StoredItem& part : _case.items) part = {};
  EXPECT_FALSE(_case.CaseReady());
  _case.items[Case::mainboard] = parts[Case::mainboard];
  _case.items[Case::cpu] = parts[Case::cpu];
  // The part from the first place goes into the second, and the first stays empty. Any one of the
  // places for a kind of part must be enough for the case to be ready.
  _case.items[Case::displayCard2] = parts[Case::displayCard1];
  _case.items[Case::ssd2] = parts[Case::ssd1];
  _case.items[Case::ram4] = parts[Case::ram1];
  EXPECT_TRUE(_case.CaseReady());
  // The worth is the mean of the five parts' values, and empty places do not pull it down.
  const float expected = (parts[Case::mainboard].item->itemValue + parts[Case::cpu].item->itemValue +
                          parts[Case::displayCard1].item->itemValue + parts[Case::ssd1].item->itemValue +
                          parts[Case::ram1].item->itemValue) /
                         5;
  EXPECT_FLOAT_EQ(_case.CaseValue(), expected);
}

// Parts are saved under the case's own name, so the case is found by that name after the restart.
TEST_F(Desktop, ACaseKeepsItsPartsTheirWearAndItsUsedSpaceOverTheNight) {
  Case& before = *ComputerPanel::Instance->CurrentCase();
  const std::string name = before.object.name;
  const player::Item& ram = *before.PartAt(Case::ram1);
  const std::string ramName = ram.itemName;  // the catalogue is read anew by the next run
  before.items[Case::ram3] = {&ram, 40};
  before.items[Case::ram1] = {};
  before.items[Case::cpu].durability = 37;
  before.hddCurrentCapacity[0] = 12.5f;
  foundation::SaveManager::Instance->Save();
  // The saved names are altered after the save to see how loading treats them: an unknown part
  // must leave its place empty, and a known one must appear in ram2, where none was put before.
  engine::Key<std::string>("ram3Name").Of(name).Set("a part no shop sells any more");
  engine::Key<std::string>("ram2Name").Of(name).Set(ramName);
  Play("wait 0.1\nrestart\ncontinue\nwait 1");

  Case* after = nullptr;
  engine::SceneRoot().ForEachBelow<Case>([&](Case& each) {
    if (each.object.name == name) after = &each;
  });
  ASSERT_TRUE(after);
  EXPECT_EQ(after->PartAt(Case::ram1), nullptr);
  ASSERT_TRUE(after->PartAt(Case::ram2));
  EXPECT_EQ(after->PartAt(Case::ram2)->itemName, ramName);
  EXPECT_EQ(after->PartAt(Case::ram3), nullptr) << "a part that is gone leaves its place empty";
  EXPECT_FLOAT_EQ(after->items[Case::cpu].durability, 37);
  EXPECT_FLOAT_EQ(after->hddCurrentCapacity[0], 12.5f);
  EXPECT_TRUE(after->CaseReady());
  EXPECT_FALSE(after->CaseStart()) << "a continued game starts with the computer off";
}

// The wallpaper is chosen after the save, so it can survive the restart only if the choice is
// stored at the moment it is made.
TEST_F(Desktop, TheWallpaperChosenAfterTheNightIsThereOnContinuing) {
  const auto shown = [] {
    const auto& pictures = MonitorCanvasObj::Instance->desktop.Find("allWallpapers").Children();
    // Gives the index of the first active picture, or the number of pictures when none is active.
    // The third button therefore answers to index 2.
    return std::ranges::find_if(pictures, [](const auto& picture) { return picture->IsActive(); }) -
           pictures.begin();
  };
  EXPECT_EQ(shown(), 0);
  foundation::SaveManager::Instance->Save();
  Play("tap @wallpapersIcon\ntap @SetWallpaper:3");
  EXPECT_EQ(shown(), 2);
  Play("wait 0.1\nrestart\ncontinue\nwait 1");
  EXPECT_EQ(shown(), 2);
}

}  // namespace
}  // namespace computer
