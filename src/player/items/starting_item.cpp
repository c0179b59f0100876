/*
 * Builds the item named in the data onto its own object as already placed, and for a new game
 * claims records for all such objects.
 */
#include "player/items/starting_item.h"

#include "engine/scene/stage.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"

namespace player {

StartingItem::StartingItem(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      item(AllGameObjets::Instance->ReadItem(node, "item")),
      holds(AllGameObjets::Instance->ReadItems(node, "holds")) {
  AllGameObjets::Instance->TemplateOf(item).BuildOnto(object);
  auto& part = object.Require<Parts>();
  // Set directly instead of through `BuildCompleted`, so its behaviours hear no `OnPlaced`.
  part.builded = true;
  part.body.SetKinematic(item.isStaticClippedWall);
}

void SaveStartingItems() {
  for (const StartingItem* starting : engine::FindAll<StartingItem>())
    starting->object.Require<Parts>().SaveItem();
}

}  // namespace player
