/*
 * Keeps the bag's description lines, the lifted item's picture and the hover card in step with the
 * pointer. Enter and Exit only record which slot is pointed at; LateUpdate reads that and the
 * inventory's moving item each frame and redraws from them. A lifted item takes precedence in the
 * description, and the card sits beside the pointer only when nothing is lifted.
 */
#include "player/bag/bag_pointer.h"

#include "engine/input/input_event.h"
#include "engine/scene/time.h"
#include "player/bag/inventory.h"

namespace player {
namespace {

using engine::Vec2;

constexpr float kScreenMargin = 10;
constexpr float kGlideRate = 22;
// From the pointer to a box's lower left corner. A hand comes from below, so all of it shows above.
constexpr Vec2 kLiftedOffset{6, -14};
constexpr Vec2 kCardOffset{-40, -72};

// The offsets give the lower left corner, but boxes are placed by the upper left: at y 300, a box
// 80 high starts at 220.
Vec2 CornerAbove(Vec2 point, const engine::Element& box) { return point - Vec2(0, box.Frame().size.y); }

}  // namespace

void BagPointer::Enter(const Slot& slot, const engine::Pointer& pointer) {
  pointedSlot = slot;
  isOverSlot = true;
  isFinger = pointer.id != engine::kMouseFinger;
}

void BagPointer::Exit(const Slot& slot) {
  // Ignores a late exit from a slot when another has been entered since.
  if (pointedSlot != &slot) return;
  isOverSlot = false;
  if (!isFinger) pointedSlot = nullptr;
}

void BagPointer::LateUpdate(float) {
  const StoredItem lifted = Inventory::Instance->movingItem;
  const StoredItem pointed = pointedSlot ? pointedSlot->Content() : StoredItem();
  Describe(lifted ? lifted.item : pointed.item);
  ShowLifted(lifted.item);
  const bool isOverItem = isOverSlot && pointed;
  // While an item is lifted, the card describes the item under the pointer if there is one, else
  // the lifted one.
  ShowCard(lifted && !isOverItem ? lifted : pointed, isOverItem && !lifted);
}

void BagPointer::OnHide() {
  pointedSlot = nullptr;
  hover.ResetHover();
  layer.SetActive(false);
}

void BagPointer::Describe(const Item* item) {
  itemNameTxt.SetText(item ? item->showdItemName : std::string_view());
  itemInfoTxt.SetText(item ? item->itemInfo : std::string_view());
  hint.SetActive(!item);
}

void BagPointer::ShowLifted(const Item* item) {
  const bool isNew = std::exchange(pictured, item) != item;
  movingItemObj.object.SetActive(item != nullptr);
  if (!item) return;
  if (isNew) movingitemImage.SetPicture(item->ItemSprite());
  Glide(movingItemObj, CornerAbove(canvas.PointerPosition() + kLiftedOffset, movingItemObj), isNew);
}

void BagPointer::ShowCard(StoredItem stored, bool isBesidePointer) {
  // Read before Show, which can change it. A card that was hidden jumps into place instead of
  // gliding from its old spot.
  const bool isNew = !hover.IsShown();
  hover.Show(stored);
  cardDock.object.SetActive(hover.IsShown() && !isBesidePointer);
  if (!hover.IsShown()) return;
  Glide(hover.card,
        isBesidePointer ? CornerAbove(canvas.PointerPosition() + kCardOffset, hover.card)
                        : cardDock.Frame().position,
        isNew);
}

void BagPointer::Glide(engine::Element& box, Vec2 corner, bool atOnce) const {
  const Vec2 goal =
      glm::clamp(corner, Vec2(kScreenMargin), canvas.Units() - box.Frame().size - kScreenMargin);
  const bool arrives = atOnce || glm::distance(box.Offset(), goal) < 1;
  // Covers a share of the remaining way each frame: at 60 frames a second, 22 / 60, about 37%. The
  // last unit is jumped, so the box does arrive.
  box.SetOffset(arrives ? goal
                        : engine::Lerp(box.Offset(), goal, kGlideRate * engine::Time::Instance->RealDelta()));
}

}  // namespace player
