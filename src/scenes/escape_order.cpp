#include "player/map/map_panel.h"
#include "player/player_controller.h"
#include "scenes/scenes.h"

namespace scenes {

void BindEscapeOrder() {
  player::PlayerController& controller = *player::PlayerController::Instance;
  player::MapPanel& map = *player::MapPanel::Instance;

  // Of the panels that are open, a press closes the one that comes first here.
  controller.panels = std::vector<player::Panel>{
      {.object = map.mapPanelObj, .close = [&map] { map.CloseMap(); }},
  };
}

}  // namespace scenes
