#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/controls/control.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/image.h"
#include "player/bag/stored_item.h"
#include "player/items/item.h"

namespace player {

/// One cell of the bag or of a panel beside it. A tap lifts its item, or puts the lifted one down.
/// A screen gets one with `<item-cell kind="wear" takes="hat"/>`.
class Slot : public engine::Control {
 public:
  enum class Role { plain, hand, fridge, washer, wear, component };

  Slot(engine::Object& object, const engine::DataNode& node);

  StoredItem Content() const { return {myItem, durability}; }
  void SetContent(StoredItem content);
  /// Redraws it after its fields have been written.
  void SetSlot();

  /// Whether the item may lie here, the socket rule included.
  bool Fits(const Item& item) const;
  /// Makes a processor's cell and a mainboard's cell insist on the same socket.
  void ShareSocketWith(Slot& other) { socketMate = other, other.socketMate = this; }

  void SaveSlot() const;
  void LoadSlot();

  std::string_view Kind() const override { return "cell"; }
  std::string ValueText() const override { return myItem ? myItem->itemName : ""; }

  const Role role;
  const Item* myItem = nullptr;
  float durability = 0;

 private:
  void OnShow() override;
  void Update(float dt) override;
  void OnPointerEnter(const engine::Pointer& pointer) override;
  void OnPointerExit(const engine::Pointer& pointer) override;
  void OnPointerClick(const engine::Pointer&) override;

  bool IsMadeFor(const Item& item) const;
  void Move();
  void MoveHandItem();
  void Refuse(const Item& item) const;

  const std::string takes;  // the garment of a wear cell, or the part of a component cell
  const int slotNumber;     // in its stored keys
  engine::Ref<Slot> socketMate;

  engine::Image& img = Part<engine::Image>(".img");
  engine::Element& ghost = Part(".ghost");
  engine::Progress& condition = Part<engine::Progress>(".condition");
};

/// The cells of a panel, in the order of its screen.
std::vector<Slot*> SlotsIn(const engine::Object& panel, std::optional<Slot::Role> role = {});

}  // namespace player
