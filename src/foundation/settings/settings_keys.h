#pragma once

#include "engine/store/key.h"

// The settings that more than one screen reads or writes.
namespace foundation {

/// A switch, stored as 10 or 0.
struct StoredSwitch {
  bool IsOn() const { return key.Get() > threshold; }
  void Set(bool on) const { key.Set(on ? 10 : 0); }

  engine::Key<int> key;
  int threshold = 1;
};

inline constexpr StoredSwitch kAntialiasing{{"antialiasing"}};
inline constexpr StoredSwitch kInvertVertical{{"invertvertical"}, 5};
inline constexpr StoredSwitch kInvertHorizontal{{"inverthorizontal"}, 5};

}  // namespace foundation
