#pragma once

#include <algorithm>

#include "engine/ui/element.h"

namespace engine {

/// A bar or a ring that shows a value from 0 to its maximum. It takes no touches.
class Progress : public Component {
 public:
  Progress(Object& object, const DataNode& node) : Component(object), max(node.Get("max", 1.0f)) {
    SetValue(node.Get("value", 0.0f));
  }

  void SetValue(float wanted) {
    value = std::clamp(wanted, 0.0f, std::max(max, 0.0f));
    filled.SetAmount(InverseLerp(0, max, value));
  }
  float Value() const { return value; }
  void SetMax(float most) {
    max = most;
    SetValue(value);
  }
  float Max() const { return max; }

  Element& element = object.Require<Element>();

 private:
  Element& filled = Find<Element>(".filled");
  float max;
  float value = 0;
};

}  // namespace engine
