/*
 * Keeps a hidden, sitting copy of the player's model and shows it on the chair of the desk whose
 * monitor ComputerCamera currently holds.
 */
#include "computer/desktop/player_character_manager.h"

#include "computer/desktop/computer_camera.h"
#include "computer/hardware/monitor.h"
#include "engine/animation/animator.h"
#include "engine/model/models.h"
#include "foundation/gender.h"
#include "player/desk/table.h"

namespace computer {

// The model is chosen once, here, and stays the same for as long as this component lives.
PlayerCharacterManager::PlayerCharacterManager(engine::Object& object)
    : Component(object),
      playerCharacter(
          engine::Models::Instance->Get(foundation::PlayerIsWoman() ? "woman" : "man").CopyHidden(object)) {
  playerCharacter.Require<engine::Animator>().SetBool("sit", true);
}

void PlayerCharacterManager::SetPlayerPositionChair() {
  const Monitor* monitor = ComputerCamera::Instance->_monitor.Get();
  // Without a monitor, a table or a chair the body keeps its pose and stays as hidden or shown as
  // it was.
  if (!monitor || !monitor->_table || !monitor->_table->_chair) return;
  playerCharacter.SetPose(monitor->_table->_chair->object.GetPose());
  playerCharacter.SetActive(true);
}

}  // namespace computer
