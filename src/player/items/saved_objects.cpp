/*
 * Saves the parts that are not carried into the record pool, and on loading rebuilds them from it
 * in place of the starting items.
 */
#include "player/items/saved_objects.h"

#include "engine/scene/stage.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "player/items/starting_item.h"

namespace player {

void SavedObjects::Save() {
  for (Parts* part : engine::FindAll<Parts>()) {
    if (part->IsCarried()) {
      part->FreeRecord();
    } else {
      part->SaveItem();
    }
  }
  saveSlots.Save();
}

void SavedObjects::Load() {
  for (StartingItem* starting : engine::FindAll<StartingItem>()) starting->object.Destroy();
  saveSlots.Load(std::bind_front(&AllGameObjets::SpawnItem, AllGameObjets::Instance.Get()));
  // This needs a second pass, since each part reads its keys under the name that loading its
  // record has just restored.
  for (const ItemSaver& record : saveSlots.Records()) {
    if (record.item) record.item->Require<Parts>().LoadedItemObjects();
  }
}

}  // namespace player
