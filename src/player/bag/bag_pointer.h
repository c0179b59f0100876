#pragma once

#include "engine/ui/canvas.h"
#include "player/bag/hover_manager.h"

namespace player {

class Slot;

/// What goes with the finger or the mouse while the bag is open: the lifted item, the hover card, and the
/// bag's name and description lines.
///
/// A finger cannot rest on a cell as a mouse does. So what it touched last stays described after it has gone,
/// and the card then moves to a corner of the bag where it covers no cell.
class BagPointer : public engine::Component {
 public:
  /// On the bag's panel; the layer lies over all panels.
  BagPointer(engine::Object& object, engine::Object& layer) : Component(object), layer(layer) {}

  void Enter(const Slot& slot, const engine::Pointer& pointer);
  void Exit(const Slot& slot);

 private:
  void OnShow() override { layer.SetActive(true); }
  void LateUpdate(float dt) override;
  void OnHide() override;

  void Describe(const Item* item);
  void ShowLifted(const Item* item);
  void ShowCard(StoredItem stored, bool isBesidePointer);
  /// Brings a box of the layer toward a corner, but never off the screen.
  void Glide(engine::Element& box, engine::Vec2 corner, bool atOnce) const;

  engine::Ref<const Slot> pointedSlot;
  bool isOverSlot = false;
  bool isFinger = true;

  engine::Object& layer;
  engine::Canvas& canvas = *object.GetAbove<engine::Canvas>();
  HoverManager& hover = layer.Find("hoverCard").Add<HoverManager>();
  engine::Element& movingItemObj = layer.Find<engine::Element>("movingItemObj");
  engine::Image& movingitemImage = layer.Find<engine::Image>("movingitemImage");
  engine::Element& cardDock = Find<engine::Element>("cardDock");
  engine::Text& itemNameTxt = Find<engine::Text>("itemNameTxt");
  engine::Text& itemInfoTxt = Find<engine::Text>("itemInfoTxt");
  engine::Object& hint = Find("hint");
  const Item* pictured = nullptr;
};

}  // namespace player
