#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/store/key.h"
#include "player/bag/stored_item.h"

namespace player {

/// A thing in the world with a fixed number of places for items: a fridge, a washer, a trunk.
class Container : public engine::Component {
 public:
  /// Where one place is stored, after the name that it is saved under.
  struct PlaceKeys {
    engine::Key<std::string, std::string> item;
    engine::Key<float, std::string> durability;
  };

  /// It has one place for each pair of keys.
  Container(engine::Object& object, std::vector<PlaceKeys> keys);

  bool IsEmpty() const;

  void Save(std::string_view name) const;
  /// A place that was never saved, or whose item no longer exists, stays as it is.
  void Load(std::string_view name);

  std::vector<StoredItem> items;

 protected:
  /// Keys that end in the numbers from 1 up.
  static std::vector<PlaceKeys> NumberedPlaces(int count, engine::Key<std::string> item,
                                               engine::Key<float> durability);

 private:
  const std::vector<PlaceKeys> keys;
};

}  // namespace player
