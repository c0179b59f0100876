#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataNode;

/// A baked sound, by the name of its recipe under `data/sounds/`. A wrong name is a `DataError`.
/// It is as cheap to copy as a pointer, and needs no `Audio` until it is played.
class Sound {
 public:
  Sound() = default;
  explicit Sound(std::string_view name);
  /// The sound that an attribute names.
  Sound(const DataNode& node, std::string_view attribute);

  /// The sounds numbered from 1 on: "warning" gives warning1, warning2 and warning3.
  static std::vector<Sound> Family(std::string_view name);

  std::string_view Name() const;
  float Seconds() const;
  /// The full path of its WAV file.
  std::string Path() const;
  explicit operator bool() const { return entry != nullptr; }
  bool operator==(const Sound&) const = default;

 private:
  struct Entry;

  static const Entry* Find(std::string_view name);

  const Entry* entry = nullptr;
};

}  // namespace engine
