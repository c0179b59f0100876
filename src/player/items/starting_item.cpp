#include "player/items/starting_item.h"

#include "engine/model/models.h"
#include "player/items/all_game_objets.h"

namespace player {

StartingItem::StartingItem(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      item(AllGameObjets::Instance->ReadItem(node, "item")),
      holds(AllGameObjets::Instance->ReadItems(node, "holds")) {
  engine::Models::Instance->Get(item.model).BuildOnto(object);
}

}  // namespace player
