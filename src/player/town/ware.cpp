#include "player/town/ware.h"

#include "engine/model/models.h"
#include "player/items/all_game_objets.h"
#include "player/town/item_info.h"

namespace player {

Ware::Ware(engine::Object& object, const engine::DataNode& node)
    : Component(object), item(AllGameObjets::Instance->ReadItem(node, "item")) {
  engine::Models::Instance->Get(item.model).BuildOnto(object);
  object.Add<ItemInfo>(item.showdItemName, node.Text("action"));
}

}  // namespace player
