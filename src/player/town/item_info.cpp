/*
 * Each constructor ends by giving the object an outline, which the crosshair lights when aimed at;
 * the one that reads data translates the title first.
 */
#include "player/town/item_info.h"

#include "engine/render/mesh_renderer.h"
#include "engine/text/translation.h"

namespace player {

ItemInfo::ItemInfo(engine::Object& object, std::string showedName, std::string itemTag)
    : Component(object), showedName(std::move(showedName)), itemTag(std::move(itemTag)) {
  object.Add<engine::Outline>();
}

ItemInfo::ItemInfo(engine::Object& object, const engine::DataNode& node)
    : ItemInfo(object, std::string(engine::Tr(node.Text("title"))), node.Text("action")) {}

}  // namespace player
