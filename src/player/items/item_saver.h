#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace player {

/// The record from which a continued game makes one object again: what it is, where, and under which name.
class ItemSaver {
 public:
  /// Makes the record's object, or none when the id means nothing.
  using Spawn = std::function<engine::Object*(std::string_view itemID, const engine::Pose&, ItemSaver&)>;

  /// The name is the prefix of its keys.
  explicit ItemSaver(std::string name) : name(std::move(name)) {}

  void Claim(engine::Object& object, std::string_view id);
  /// Frees it, in the store too.
  void DeletedObject();
  void Save();
  void Load(const Spawn& spawn);

  bool itemSaved = false;
  /// Whether the store holds it in use: written since it was claimed, or loaded.
  bool isStored = false;
  engine::Ref<engine::Object> item;

 private:
  std::string name;
  std::string _itemID;
};

/// A fixed number of records, named by a prefix and their numbers from 1.
class RecordPool {
 public:
  RecordPool(std::string_view prefix, int size);

  /// The first free record, or none.
  ItemSaver* Claim(engine::Object& object, std::string_view itemID);
  void Save();
  void Load(const ItemSaver::Spawn& spawn);

  const std::vector<ItemSaver>& Records() const { return records; }

 private:
  std::vector<ItemSaver> records;
};

}  // namespace player
