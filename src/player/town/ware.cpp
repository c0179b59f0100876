/*
 * To the ray a ware is a fixture, through the `ItemInfo` that it adds to itself. Buying hides it
 * and spawns the real item in the same pose; restocking shows the same object again, so nothing is
 * rebuilt.
 */
#include "player/town/ware.h"

#include "engine/model/models.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/stage.h"
#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "player/town/item_info.h"

namespace player {
namespace {

constexpr float kSeenFrom = 10;  // metres

}  // namespace

Ware::Ware(engine::Object& object, const engine::DataNode& node)
    : Component(object), item(AllGameObjets::Instance->ReadItem(node, "item")) {
  // Must come before the loop, which sets up the renderers that the model brings.
  engine::Models::Instance->Get(item.model).BuildOnto(object);
  object.ForEachBelow<engine::MeshRenderer>([](engine::MeshRenderer& renderer) {
    renderer.range = kSeenFrom;
    renderer.castsShadow = false;
  });
  object.Add<ItemInfo>(item.showdItemName, node.Text("action"));
}

void Ware::Buy(float price, float registerVolume) {
  // If the payment fails, the ware stays on show and no item appears.
  if (!foundation::TryPay(foundation::kMoney, price)) {
    return foundation::Warn(engine::Tr("There's no money in your pocket"));
  }
  object.SetActive(false);
  AllGameObjets::Instance->Spawn(item, object.GetPose()).Keep();
  foundation::AudioManager::Instance->PlaySound(foundation::Clip::cashRegister, registerVolume);
}

void RestockWares(std::string_view action) {
  // Relies on the walk reaching inactive objects too, since a sold ware is one.
  engine::SceneRoot().ForEachBelow<Ware>([&](Ware& ware) {
    if (ware.object.Require<ItemInfo>().itemTag == action) ware.object.SetActive(true);
  });
}

}  // namespace player
