#include "computer/apps/computer_panel.h"
#include "computer/desktop/computer_camera.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/opened_app_manager.h"
#include "computer/desktop/player_character_manager.h"
#include "computer/hardware/case.h"
#include "computer/hardware/monitor.h"
#include "engine/store/key.h"
#include "engine/ui/controls/button.h"
#include "home/climate/world_climate.h"
#include "player/desk/table.h"
#include "player/items/all_game_objets.h"
#include "player/player_controller.h"
#include "tests/computer/desktop_test_base.h"

namespace computer {
namespace {

using player::PlayerController;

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
  Monitor& monitor = ComputerPanel::Instance->currentTable->_screen->object.Require<Monitor>();

  PanelStats& Window(std::string_view name) {
    return screen.desktop.Find("windows/" + std::string(name)).Require<PanelStats>();
  }
  std::size_t TaskbarEntries() { return OpenedAppManager::Instance->AllOpenedApps().size(); }
};

TEST_F(Desktop, LeavingBeforeTheSeatSettlesLeavesTheViewAsItWas) {
  int streamCameras = 0;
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

TEST_F(Desktop, ShuttingDownDuringTheBootNeverShowsTheDesktop) {
  Case& _case = *ComputerPanel::Instance->CurrentCase();
  screen.CaseStop(false);
  EXPECT_FALSE(_case.CaseStart());
  screen.CaseStart(_case);
  game.RunSeconds(1);
  EXPECT_TRUE(screen.object.Find("bootScreen").IsActive());
  screen.CaseStop(false);
  game.RunSeconds(40);
  EXPECT_FALSE(screen.desktop.IsActive());
  EXPECT_FALSE(screen.SetupPanel.IsActive()) << "a shut-down screen stays dark";
}

TEST_F(Desktop, ARunningComputerWarmsItsHomeByADegreeAndGivesItBackOnce) {
  const home::HouseHotDegree& firstHome = *home::WorldClimateManager::Instance->currentHouseHotDegree;
  const float warm = firstHome.Degree();
  screen.CaseStop(false);
  EXPECT_FLOAT_EQ(firstHome.Degree(), warm - 1);
  screen.CaseStop(true);
  EXPECT_FLOAT_EQ(firstHome.Degree(), warm - 1) << "it was off already";
  screen.CaseStart(*ComputerPanel::Instance->CurrentCase());
  EXPECT_FLOAT_EQ(firstHome.Degree(), warm);
}

TEST_F(Desktop, TheTaskbarRaisesAndMinimisesAWindowAndForgetsItAtPowerOff) {
  PanelStats& information = Window("information");
  PanelStats& wallpapers = Window("wallpapers");
  Play("tap @informationIcon\ntap @wallpapersIcon");
  EXPECT_EQ(TaskbarEntries(), 2u);
  auto& entry = OpenedAppManager::Instance->AllOpenedApps().front()->object.Require<engine::Button>();
  for (const bool minimised : {false, true, false}) {
    entry.clicked.Raise();
    EXPECT_EQ(information.IsMinimized(), minimised);
    EXPECT_EQ(camera.LastSiblingObj.Get(), &information);
  }
  Play("tap @informationIcon");
  EXPECT_EQ(TaskbarEntries(), 2u) << "one entry for each window";

  wallpapers.ClosePanel();
  EXPECT_EQ(TaskbarEntries(), 1u);
  screen.CaseStop(false);
  EXPECT_EQ(TaskbarEntries(), 0u);
  EXPECT_FALSE(information.object.IsActive());
}

TEST_F(Desktop, AnInstallGoesOnBehindAClosedWindowAndEndsOnce) {
  Play("tap @installerIcon\ntap @Btn:1\nwait 10");
  EXPECT_FALSE(screen.desktop.Find("desktopIcons/spotiryIcon").IsActive());
  Window("installer").ClosePanel();
  Play("wait 91");
  EXPECT_EQ(engine::Key<std::string>("spotirydownload").Get(), "complete");
  Play("tap @spotiryIcon");
  EXPECT_TRUE(Window("spotiry").object.IsActive());
}

TEST_F(Desktop, ACaseIsReadyWithTheSecondPlacesAloneAndIsWorthItsFirstParts) {
  Case& _case = *ComputerPanel::Instance->CurrentCase();
  std::vector<player::StoredItem> parts = _case.items;
  for (player::StoredItem& part : _case.items) part = {};
  EXPECT_FALSE(_case.CaseReady());
  _case.items[Case::mainboard] = parts[Case::mainboard];
  _case.items[Case::cpu] = parts[Case::cpu];
  _case.items[Case::displayCard2] = parts[Case::displayCard1];
  _case.items[Case::ssd2] = parts[Case::ssd1];
  _case.items[Case::ram4] = parts[Case::ram1];
  EXPECT_TRUE(_case.CaseReady());
  const float expected = (parts[Case::mainboard].item->itemValue + parts[Case::cpu].item->itemValue +
                          parts[Case::displayCard1].item->itemValue + parts[Case::ssd1].item->itemValue +
                          parts[Case::ram1].item->itemValue) /
                         5;
  EXPECT_FLOAT_EQ(_case.CaseValue(), expected);
}

}  // namespace
}  // namespace computer
