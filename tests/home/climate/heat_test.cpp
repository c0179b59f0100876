/*
 * Plays the main scene and checks what a home adds to the heat the player feels, and how lamps
 * keep their state. The world's heat and the degree of the current home meet in PlayerStats::heat.
 * Devices put offsets on top of a home's own houseDegree, and Degree() reports the sum. The store
 * is expected to hold houseDegree without those offsets, which is why several tests save, continue
 * and compare both. After a continue the managers are fetched through Instance again and a lamp is
 * looked up by its name.
 */
#include "computer/desktop/monitor_canvas_obj.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/stage.h"
#include "engine/store/key.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "foundation/day/save_manager.h"
#include "foundation/needs/player_stats.h"
#include "home/climate/climate.h"
#include "home/climate/fan_rotator.h"
#include "home/climate/softbox_light.h"
#include "home/climate/world_climate.h"
#include "home/house/house_number.h"
#include "player/items/parts.h"
#include "player/player_controller.h"
#include "tests/game_test_base.h"

namespace home {
namespace {

using foundation::PlayerStats;

class Heat : public MainSceneTest {
 protected:
  static HouseNumber& Houses() { return *HouseNumber::Instance; }
  static WorldClimateManager& World() { return *WorldClimateManager::Instance; }
  static HouseHotDegree& Home(int number) { return Houses().HotDegreeOf(number); }

  /// Saves the night, and continues it in a new run of the game.
  void SaveAndContinue() {
    foundation::SaveManager::Instance->Save();
    Play("wait 0.1\nrestart\ncontinue\nwait 1.5");
  }

  /// How the skin over its shade glows.
  static float ShadeGlow(const SoftboxLight& light) {
    // Stays at -1 if no mesh lies below the light, which matches neither the 0 nor the 1 that the
    // test expects. With several meshes the last one visited decides.
    float glow = -1;
    light._myLight.object.ForEachBelow<engine::MeshRenderer>(
        [&](const engine::MeshRenderer& shade) { glow = shade.glow; });
    return glow;
  }

  // Reads the store and not the running home, so an offset that slipped into the save shows up
  // here.
  static float Stored(int number) {
    return engine::Key<float>{"househotdegree"}.Of(std::to_string(number)).Get();
  }
};

TEST(ClimateSetting, EachWholeDegreeHasItsEffectAndOthersKeepThePreviousOne) {
  // The previous effect passed in is 9, which none of the listed settings yields by itself. So
  // 24.5 (not a whole degree) and 31 (past the last setting) can give 9 only by keeping what was
  // there before.
  const struct {
    float degree, effect;
  } cases[] = {{17, -6}, {20, -3}, {22, -2}, {23, -2},   {24, -1},
               {25, 1},  {27, 3},  {30, 6},  {24.5f, 9}, {31, 9}};
  for (const auto& [degree, effect] : cases) EXPECT_EQ(EffectOfSetting(degree, 9), effect) << degree;
}

TEST_F(Heat, TheHomeIsFeltOnlyIndoorsAndWithinItsBounds) {
  World().worldHot = 25;
  Home(1).houseDegree = 3;
  Play("wait 0.1");
  EXPECT_EQ(PlayerStats::Instance->heat, 28);
  // 25 + 20 would make 45, but 35 is expected: a bound holds the felt heat to ten above the
  // weather here.
  Home(1).houseDegree = 20;
  Play("wait 0.1");
  EXPECT_EQ(PlayerStats::Instance->heat, 35);

  Play("walk-to tag:cartrunk");  // out of the front door, into the driveway
  EXPECT_FALSE(Houses().isHome);
  EXPECT_EQ(World().currentHouseHotDegree, nullptr);
  EXPECT_EQ(PlayerStats::Instance->heat, 25);
  // Stepping outside clears the current home but not the number of the home the player lives in.
  EXPECT_EQ(Houses().houseNumber, 1);
}

TEST_F(Heat, ADeviceGivesBackWhatItGaveToTheHomeThatGotItAndNothingOutdoors) {
  HeatSource computer;
  computer.Give(1);
  // The current home changes between giving and taking back. The source has to remember home 1:
  // taking from the current home instead would leave home 1 at 1 and home 2 at -1.
  World().currentHouseHotDegree = &Home(2);
  computer.TakeBack();
  EXPECT_EQ(Home(1).Degree(), 0);
  EXPECT_EQ(Home(2).Degree(), 0);

  // With no current home there is nothing to give to, so the later TakeBack() must not lower home
  // 3 to -1, and the source must not count as giving.
  World().currentHouseHotDegree = nullptr;
  computer.Give(1);
  World().currentHouseHotDegree = &Home(3);
  computer.TakeBack();
  EXPECT_EQ(Home(3).Degree(), 0);
  EXPECT_FALSE(computer.IsGiving());
}

TEST_F(Heat, AnAirConditionerCountsFromTheClosingOfItsPanelUntilItIsOpenedOrPickedUp) {
  Play("spawn item:air1\nwait 0.1");
  auto& device = engine::FindAll<Climate>().front()->object.Require<Climate>();
  ClimateManager& panel = *ClimateManager::Instance;
  panel.SetClimate(device);
  panel.OnClimate();
  device.degree = 28;
  EXPECT_EQ(Home(1).Degree(), 0) << "nothing while the panel is open";
  // Closing the panel is what turns the setting into an offset: 28 adds 4 degrees.
  panel.CloseClimatePanel();
  EXPECT_EQ(Home(1).Degree(), 4);

  // Choosing a device that already counts takes its old 4 degrees back at once. The new setting of
  // 18 then gives -5 on closing, where keeping both would give 4 - 5 = -1.
  panel.SetClimate(device);
  device.degree = 18;
  EXPECT_EQ(Home(1).Degree(), 0);
  panel.CloseClimatePanel();
  EXPECT_EQ(Home(1).Degree(), -5) << "never both settings at once";

  device.ClimateClosedStatus();
  EXPECT_EQ(Home(1).Degree(), 0);
  EXPECT_FALSE(device.climateOn);

  // The panel is hidden by hand so that the check below can tell whether the key press brought it
  // up again.
  panel.climateObj.SetActive(false);
  World().currentHouseHotDegree = nullptr;
  Play("look-at item:air1\npress F\nwait 0.2");
  EXPECT_FALSE(panel.climateObj.IsActive()) << "not outside a home";
}

TEST_F(Heat, TheClimatePanelsCloseButtonGivesTheHomeItsSettingAndClicks) {
  Play("spawn item:air1\nlook-at item:air1\npress F\nwait 0.3");
  // The same path as above, but through the real controls. The slider's 30 is worth 6 degrees.
  Play("tap @OnClimate\nslide @climateSlider 30\ntap @CloseClimateSettingsButton\nwait 0.3");
  EXPECT_FALSE(ClimateManager::Instance->climateObj.IsActive() ||
               player::PlayerController::Instance->freezed);
  EXPECT_EQ(LastSound(), "btnClick1");
  EXPECT_EQ(Home(1).Degree(), 6);
}

TEST_F(Heat, OffsetsDoNotDriftHoweverOftenTheGameIsSavedAndContinued) {
  Home(1).houseDegree = 2;
  Play("spawn item:vent2\nspawn item:air1\nwait 1.2");
  EXPECT_EQ(Home(1).Degree(), -1) << "the vent takes its 3 degrees";
  auto& device = *engine::FindAll<Climate>().front();
  ClimateManager::Instance->SetClimate(device);
  ClimateManager::Instance->OnClimate();
  ClimateManager::Instance->CloseClimatePanel();
  // 2 of its own, less 3 for the vent, less 2 for the air conditioner at the setting it comes
  // with.
  EXPECT_EQ(Home(1).Degree(), -3);
  HeatSource computer;
  computer.Give(1);

  // One round would not show a slow drift. If the vent's -3 were saved along with the home, the
  // stored 2 would become -1 after the first night and -4 after the second.
  for (int night = 0; night < 3; ++night) {
    SaveAndContinue();
    SCOPED_TRACE(night);
    EXPECT_EQ(Stored(1), 2);
    EXPECT_EQ(Stored(2), 0);
    EXPECT_TRUE(Houses().isHome);
    EXPECT_EQ(World().currentHouseHotDegree, &Home(1));
    EXPECT_EQ(Home(1).Degree(), -1) << "the vent is back; the air conditioner and the computer are off";
  }
}

TEST_F(Heat, TheComputerWarmsItsHomeByADegreeWhileItRunsAndNotInTheSave) {
  Play("desktop");
  EXPECT_EQ(Home(1).Degree(), 1);
  computer::MonitorCanvasObj::Instance->CaseStop(false);
  EXPECT_EQ(Home(1).Degree(), 0);
  // Started again so that its degree counts at the moment of saving. The store must still hold 0.
  Play("desktop");
  SaveAndContinue();
  EXPECT_EQ(Stored(1), 0);
  EXPECT_EQ(Home(1).Degree(), 0) << "a continued game starts with the computer off";
}

TEST_F(Heat, AGameSavedOutdoorsContinuesOutdoors) {
  Home(1).houseDegree = 4;
  Play("walk-to tag:cartrunk");
  SaveAndContinue();
  EXPECT_FALSE(Houses().isHome);
  EXPECT_EQ(World().currentHouseHotDegree, nullptr);
  EXPECT_EQ(PlayerStats::Instance->heat, World().worldHot);
  // The home keeps its own 4 degrees through the save, yet the player feels the bare weather
  // because no home is current.
  EXPECT_EQ(Home(1).houseDegree, 4);
}

TEST_F(Heat, ALampKeepsWhetherItIsOnAndHowBrightAndGoesOutInTheHand) {
  Play("spawn item:softbox1\nwait 0.1");
  SoftboxLight* light = nullptr;
  // The scene may hold other lights of this kind, so the spawned one is picked by its item id.
  for (auto* found : engine::FindAll<SoftboxLight>()) {
    if (found->object.Require<player::Parts>().item.itemName == "softbox1") light = found;
  }
  ASSERT_NE(light, nullptr);
  // Copied before the restart, because the name is both the key of the stored state and the way to
  // find the lamp in the new run.
  const std::string name = light->object.name;
  Play("look-at item:softbox1\npress F\nwait 0.3");
  ASSERT_TRUE(LightManager::Instance->lightObj.IsActive());
  // Dims first and turns off afterwards, so the save has to keep a brightness for a lamp that is
  // out.
  Play("slide @lightSlider 2.5\ntap @TurnOffLight\ntap @CloseLightSettingsButton\nwait 0.3");
  EXPECT_FALSE(LightManager::Instance->lightObj.IsActive() || player::PlayerController::Instance->freezed);
  EXPECT_EQ(LastSound(), "btnClick1");
  EXPECT_FALSE(light->_myLight.IsEnabled());
  EXPECT_EQ(ShadeGlow(*light), 0) << "a dark shade";
  SaveAndContinue();
  EXPECT_EQ(engine::Key<std::string>{"light"}.Of(name).Get(), "off");
  SoftboxLight& again = engine::SceneRoot().Find<SoftboxLight>(name);
  EXPECT_FALSE(again._myLight.IsEnabled());
  EXPECT_FLOAT_EQ(again._myLight.intensity, 2.5f);

  EXPECT_EQ(ShadeGlow(again), 0);
  // Switches the light itself without the panel. The shade has to follow the light's state by the
  // next look, with no call made to it.
  again._myLight.SetEnabled(true);
  Play("wait 0.1");
  EXPECT_EQ(ShadeGlow(again), 1);
  Play("look-at item:softbox1\npress E\nwait 0.5");
  EXPECT_FALSE(again._myLight.IsEnabled()) << "out in the hand";
  EXPECT_EQ(ShadeGlow(again), 0);
}

TEST_F(Heat, TheLampPanelShowsWhetherTheLampIsOnAlsoAfterAContinue) {
  // Each run of the game has a panel of its own.
  const auto panel = []() -> engine::Object& { return LightManager::Instance->object; };
  // The pair is (on button, off button), so a panel that marks both or neither fails as well.
  const auto chosen = [&] {
    return std::pair(panel().Find<engine::Button>("TurnOnLight").IsOn(),
                     panel().Find<engine::Button>("TurnOffLight").IsOn());
  };
  const auto open = [&] {
    Play("walk-to item:lamp1\npress F\nwait 0.3");
    EXPECT_FALSE(panel().Find<engine::Slider>("lightSlider").IsInteractable()) << "a lamp is not dimmed";
  };
  open();
  EXPECT_EQ(chosen(), std::pair(true, false));
  Play("tap @TurnOffLight");
  EXPECT_EQ(chosen(), std::pair(false, true));
  // Goes on and off once more, so that the last tap and not the first is what the save must keep.
  Play("tap @TurnOnLight\ntap @TurnOffLight\ntap @CloseLightSettingsButton\nwait 0.3");
  SaveAndContinue();
  open();
  EXPECT_EQ(chosen(), std::pair(false, true));
  Play("tap @TurnOnLight");
  EXPECT_EQ(chosen(), std::pair(true, false));
}

}  // namespace
}  // namespace home
