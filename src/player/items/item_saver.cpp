/*
 * Keeps objects in the key store through a fixed pool of records. `Claim` binds a free record to
 * an object in memory only; `Save` writes it out, and `DeletedObject` frees it in memory and in
 * the store at once. `Load` goes the other way: a callback makes the object, then the record is
 * claimed for it and its name and physics state are restored.
 */
#include "player/items/item_saver.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/store/key.h"

namespace player {
namespace {

using engine::Body;
using engine::Key;
using engine::Object;
using engine::Vec3;
using VectorKeys = Key<float>[3];

constexpr Key<int> kInUse{"bool"};
// A used record stores 20 and a free one 0; `Load` takes anything above 5 as used.
constexpr int kUsed = 20;
constexpr int kMostWhenFree = 5;
constexpr VectorKeys kPosition{{"posX"}, {"posY"}, {"posZ"}};
constexpr VectorKeys kAngles{{"rotX"}, {"rotY"}, {"rotZ"}};
constexpr Key<std::string> kItemId{"itemid"};
constexpr Key<std::string> kRefName{"refName"};
constexpr Key<std::string> kKinematic{"rbkin"};

void Write(const VectorKeys& keys, std::string_view name, Vec3 value) {
  for (int axis = 0; axis < 3; ++axis) keys[axis].Of(name).Set(value[axis]);
}

Vec3 Read(const VectorKeys& keys, std::string_view name) {
  return {keys[0].Of(name).Get(), keys[1].Of(name).Get(), keys[2].Of(name).Get()};
}

}  // namespace

void ItemSaver::Claim(Object& object, std::string_view id) {
  itemSaved = true;
  isStored = false;
  item = object;
  _itemID = id;
}

void ItemSaver::DeletedObject() {
  itemSaved = isStored = false;
  item = nullptr;
  kInUse.Of(name).Set(0);
}

void ItemSaver::Save() {
  if (!itemSaved) return;
  // A claimed record whose object is gone is freed here, so that the object does not come back on
  // loading.
  if (!item) return DeletedObject();
  isStored = true;
  kInUse.Of(name).Set(kUsed);
  Write(kPosition, name, item->Position());
  Write(kAngles, name, engine::EulerAngles(item->Rotation()));
  kItemId.Of(name).Set(_itemID);
  kRefName.Of(name).Set(item->name);
  const Body* body = item->Get<Body>();
  // "null" stands for an object without a body; `Load` then leaves the body alone, should the new
  // object have one.
  kKinematic.Of(name).Set(!body ? "null" : body->IsKinematic() ? "true" : "false");
}

void ItemSaver::Load(const Spawn& spawn) {
  if (kInUse.Of(name).Get() <= kMostWhenFree) return;
  const std::string id = kItemId.Of(name).Get();
  Object* object = spawn(id, {Read(kPosition, name), engine::Euler(Read(kAngles, name))}, *this);
  if (!object) return engine::Log("{} is skipped: there is no item '{:.40}'", name, id);

  Claim(*object, id);
  isStored = true;
  // The old name must be back before the object's own keys are read, because `Parts` stores them
  // under it.
  object->name = kRefName.Of(name).GetOr(object->name);
  const auto kinematic = kKinematic.Of(name);
  Body* body = object->Get<Body>();
  if (body && !kinematic.Is("null")) body->SetKinematic(kinematic.Is("true"));
}

RecordPool::RecordPool(std::string_view prefix, int size) {
  records.reserve(size);
  for (int number = 1; number <= size; ++number) records.emplace_back(fmt::format("{}{}", prefix, number));
}

ItemSaver* RecordPool::Claim(Object& object, std::string_view itemID) {
  // The pool adds no records after its construction, so the pointer returned stays valid while the
  // pool does.
  const auto record = std::ranges::find(records, false, &ItemSaver::itemSaved);
  if (record == records.end()) return nullptr;
  record->Claim(object, itemID);
  return &*record;
}

void RecordPool::Save() {
  for (ItemSaver& record : records) record.Save();
}

void RecordPool::Load(const ItemSaver::Spawn& spawn) {
  for (ItemSaver& record : records) record.Load(spawn);
}

}  // namespace player
