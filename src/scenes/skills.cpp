/*
 * Adds the skill tree's screen and lets the hand, the bag and the cars react to each learned
 * skill; the player's controller and the inventory must exist first.
 */
#include "engine/data/data_files.h"
#include "player/bag/inventory.h"
#include "player/player_controller.h"
#include "player/ray/player_ray.h"
#include "scenes/scenes.h"
#include "streaming/skills/skill_tree.h"
#include "vehicles/car_manager.h"

namespace scenes {

void AddSkillTree(engine::Object& root) {
  auto& tree =
      AddScreen(root, "streaming/skills").Add<streaming::SkillTree>(engine::LoadData("tuning/skills.xml"));
  player::PlayerController& controller = *player::PlayerController::Instance;
  controller.skillPanelObj = tree.skillPanelObj;
  // The ray is looked up at each event and not now, so it may be set after this call.
  tree.skillLearned.Listen([&controller] { controller.playerRay->taking.SetHandSeped(); });
  tree.skillLearned.Listen(*player::Inventory::Instance, &player::Inventory::SetSlotNumber);
  tree.skillLearned.Listen([] {
    if (foundation::HasLearned(vehicles::kCarDriverSkill)) vehicles::CarManager::Instance->OpenAllCarSkill();
  });
}

}  // namespace scenes
