#pragma once

#include <functional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// A component with properties that clips can key, beside its object's place and its being active.
class Animated {
 public:
  /// Takes a key's numbers; a property of one number uses the first.
  using Setter = std::function<void(Vec4)>;

  /// Empty when it has no property of that name.
  virtual Setter AnimatedProperty(std::string_view name) = 0;

 protected:
  ~Animated() = default;
};

}  // namespace engine
