#include "player/player_controller.h"
#include "scenes/scenes.h"

namespace scenes {

void BindEscapeOrder() {
  player::PlayerController& controller = *player::PlayerController::Instance;

  // Of the panels that are open, a press closes the one that comes first here.
  controller.panels = std::vector<player::Panel>{};
}

}  // namespace scenes
