#include "engine/data/data_files.h"
#include "engine/model/models.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "foundation/ads/ad_moments.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/tip_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/menu/feedback.h"
#include "foundation/settings/in_game_menu_settings.h"
#include "home/climate/climate.h"
#include "home/climate/softbox_light.h"
#include "home/climate/world_climate.h"
#include "home/food/fridge.h"
#include "home/house/house_number.h"
#include "home/laundry/washing_machine_manager.h"
#include "home/parcels/cardboard.h"
#include "home/pets/animal_walk_manager.h"
#include "home/pets/cat_manager.h"
#include "home/pets/dog_manager.h"
#include "home/phone/car_services.h"
#include "home/phone/phone.h"
#include "home/phone/phone_apps.h"
#include "home/trash/trash.h"
#include "player/bag/inventory.h"
#include "player/dealer/dealer_panel.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "player/map/town_map.h"
#include "player/player_controller.h"
#include "scenes/computer.h"
#include "scenes/day.h"
#include "scenes/scenes.h"
#include "scenes/things.h"
#include "vehicles/car_manager.h"
#include "vehicles/car_trunk.h"

namespace scenes {
namespace {

using engine::Models;
using engine::Object;

/// With the panels that stand beside it.
void AddBag(Object& root) {
  Object& screen = AddScreen(root, "bag/bag");
  screen.Add<player::Inventory>();
  screen.Add<player::DealerPanel>();
  screen.Add<home::FridgeManager>();
  screen.Add<home::WashingMachineManager>();
  screen.Add<vehicles::CarTrunkManager>();
}

/// Which home the player is in, its heat, and the panels of its devices.
void AddHome(Object& root) {
  Object& managers = root.Find("Managers");
  managers.Add<home::WorldClimateManager>();
  managers.Add<home::HouseNumber>(root);
  managers.Add<home::Parcels>(root);
  managers.Add<home::CatManager>(root);
  AddScreen(root, "home/climate").Add<home::ClimateManager>();
  AddScreen(root, "home/light").Add<home::LightManager>();
  AddScreen(root, "home/trash").Add<home::TrashPanel>(engine::LoadData("tuning/trash.xml"));
  managers.Add<home::AnimalWalkManager>(root.Find("town"));
  AddScreen(root, "home/dog").Add<home::DogManager>(root.Find("town"));

  Object& phone = AddScreen(root, "home/phone");
  // The alarm and the flashlight work whether their apps are shown or not.
  phone.Add<home::AlarmApp>();
  phone.Find("healthApp").Add<home::HealthApp>();
  phone.Find("phoneMap").Add<player::TownMap>();
  phone.Add<home::FlashlightManager>(phone.Find("phoneObj"),
                                     player::PlayerController::Instance->playerCamera.object);
  phone.Add<home::Phone>();
  phone.Add<home::PhoneManager>();
  phone.Add<home::CarServices>();
}

/// The seven cars, each with its seat, the controls that show while the player drives, and the pumps' panel.
void AddCars(Object& root) {
  AddScreen(root, "vehicles/car").Add<vehicles::CarManager>(root);
  AddScreen(root, "vehicles/fuel");
}

// A constructor may use what is built before it.
void BuildMain(Object& root) {
  Object& managers = root.AddChild("Managers");
  managers.Add<player::AllGameObjets>(ItemGroupAdditions());
  managers.Add<foundation::AudioManager>();
  managers.Add<foundation::GeneralAdManager>();

  Models::Instance->Get("town").Copy(root);
  // Pets go round the furniture, which rests by its weight.
  engine::Crowds::Of(root).SetObstacles(player::StandsInTheWay);
  AddPlayer(root);
  AddNavigation(root);
  AddRay(root);
  AddDay(root);
  AddConversations(root);

  AddScreen(root, "hud/prompts").Add<foundation::TipManager>();
  AddScreen(root, "hud/warning").Add<foundation::WarningTipManager>();
  AddBag(root);
  AddHome(root);
  AddCars(root);
  AddComputer(root);
  AddSkillTree(root);
  Object& pauseMenu = AddScreen(root, "menu/pause");
  pauseMenu.Add<foundation::InGameMenuSettings>();
  pauseMenu.Add<foundation::Feedback>();

  BindEscapeOrder();
  AddStartUp(root);
}

}  // namespace

engine::Scene MainScene() {
  return {.build = BuildMain, .preparations = {[] { Models::Instance->Get("town"); }}};
}

}  // namespace scenes
