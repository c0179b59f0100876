#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "player/items/item.h"
#include "player/items/item_saver.h"

namespace home {

/// A delivered box, with the item that it holds. Its collider is tagged "cardboard".
class Cardboard : public engine::Component {
 public:
  Cardboard(engine::Object& object, const player::Item& cardboardItem);

  /// Frees its record, since it is being opened.
  void OpenedBox();

  const player::Item* cardboardItem;
  player::ItemSaver* saveSlot = nullptr;
};

/// Where parcels come from: the shops hand their goods here, and the night keeps the boxes that are not yet
/// opened, in records of their own.
class Parcels : public engine::Component, public engine::Shared<Parcels> {
 public:
  static constexpr int kRecords = 256;
  static constexpr int kSpots = 6;  // at each home

  /// The town's homes are its objects "home1" to "home5", each with its spots "delivery1" to "delivery6".
  Parcels(engine::Object& object, engine::Object& town);

  /// A box at the current home's spot of that number, from 1. Beyond the sixth they are stacked on the first.
  Cardboard& DeliverHome(const player::Item& item, int spot);
  /// A box anywhere.
  Cardboard& SpawnCardboard(const player::Item& item, const engine::Pose& pose);

  void Save() { cardboardSaveSlots.Save(); }
  void Load();

  player::RecordPool cardboardSaveSlots{"CardboardSaver", kRecords};

 private:
  engine::Object& town;
  engine::Object& boxes = object.AddChild("Parcels");
};

/// The action of a box in view: opens it, and leaves its item where it stood.
std::string_view OpenCardboard(engine::Object& box);

}  // namespace home
