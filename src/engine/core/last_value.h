#pragma once

#include <optional>

namespace engine {

/// Spares the work of showing what shows already: `if (shownCash.Changes(cash)) cashTxt.SetText(...)`.
template <class T>
class LastValue {
 public:
  /// True the first time, and whenever the value is not the one before.
  bool Changes(const T& value) {
    if (last == value) return false;
    last = value;
    return true;
  }

 private:
  std::optional<T> last;
};

}  // namespace engine
