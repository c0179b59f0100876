/*
 * Fills a trunk's places from data, counts the miners kept in it, and opens and closes the panel
 * that shows it. UseCarTrunk offers the prompt and hands the trunk to CarTrunkManager. The
 * player's stats panel goes off on opening and comes back in CloseCarTrunkPanel, so the two calls
 * belong together.
 */
#include "vehicles/car_trunk.h"

#include <algorithm>

#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/quests/quest_manager.h"
#include "player/items/all_game_objets.h"
#include "player/player_controller.h"
#include "player/ray/actions.h"

namespace vehicles {

CarTrunk::CarTrunk(engine::Object& object, const engine::DataNode& node)
    : Container(object, NumberedPlaces(12, {"saveslot"}, {"saveduration"})),
      carTrunkSaveString(node.Text("saved-as")) {
  const auto holds = player::AllGameObjets::Instance->ReadItems(node, "holds");
  // The check must come before the copy loop, which indexes items by the position in holds and
  // would run past the last place.
  if (holds.size() > items.size()) node.Fail("holds", "is more than fits into a trunk");
  for (std::size_t i = 0; i < holds.size(); ++i) items[i].item = holds[i];
}

int CarTrunk::GetCarTrunkMinerCount() const {
  return static_cast<int>(std::ranges::count_if(
      items, [](const player::StoredItem& stored) { return stored && stored.item->itemGroup == "miner"; }));
}

void CarTrunkManager::OpenCarTrunkPanel(CarTrunk& carTrunk) {
  player::PlayerController::Instance->StatsPanelControl(false);
  Open(carTrunk);
  foundation::AudioManager::Instance->PlaySound(foundation::Clip::openCarTrunk, 0.3f);
  foundation::QuestManager::Instance->CompleteQuest(foundation::QuestNumber::openTrunk);
}

void CarTrunkManager::CloseCarTrunkPanel() {
  Close();
  player::PlayerController::Instance->StatsPanelControl(true);
}

void UseCarTrunk(engine::Object& trunk) {
  if (player::Offer(foundation::Prompt::E, engine::Tr("Press to open trunk")))
    CarTrunkManager::Instance->OpenCarTrunkPanel(trunk.Require<CarTrunk>());
}

}  // namespace vehicles
