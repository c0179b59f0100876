/*
 * Sets up the map's shared manager and the four screens that show it. The town and the player must
 * exist first, because the manager takes the town and is then given the player's object and camera
 * as its base. The screens are added only after that base is set.
 */
#include "engine/data/data_files.h"
#include "player/map/compass.h"
#include "player/map/hud_navigation_manager.h"
#include "player/map/indicators.h"
#include "player/map/map_panel.h"
#include "player/map/minimap.h"
#include "player/player_controller.h"
#include "scenes/scenes.h"

namespace scenes {

void AddNavigation(engine::Object& root) {
  const engine::DataNode tuning = engine::LoadData("tuning/map.xml");
  const player::PlayerController& controller = *player::PlayerController::Instance;
  engine::Object& navigation = root.AddChild("Navigation");
  navigation.Add<player::HudNavigationManager>(root.Find("town"), tuning)
      .ChangeHudNavigationBase(controller.playerObj, controller.playerCamera);
  tuning.RejectUnread();

  AddScreen(navigation, "map/indicators").Add<player::Indicators>();
  AddScreen(navigation, "map/compass").Add<player::Compass>();
  AddScreen(navigation, "map/minimap").Add<player::Minimap>();
  AddScreen(navigation, "map/map").Add<player::MapPanel>();
}

}  // namespace scenes
