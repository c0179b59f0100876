#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

/// A number within a range, which may move in whole steps or in steps of its own (`step="0.01"`).
class Slider : public Control {
 public:
  Slider(Object& object, const DataNode& node);

  void SetValue(float wanted);
  float Value() const { return value; }
  /// The value is held to the new range. A maximum below the minimum counts as the minimum.
  void SetRange(float least, float most);
  void SetMax(float most) { SetRange(min, most); }
  float Min() const { return min; }
  float Max() const { return max; }
  /// Where on the canvas a finger sets that value.
  Vec2 PointOf(float wanted) const;

  std::string_view Kind() const override { return "slider"; }
  std::string ValueText() const override;

  /// Also when it is set from code.
  Event<float> changed;
  /// The player has let go of it.
  Event<> released;

 private:
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  bool OnDrag(const Pointer& pointer) override;

  Element& track = Part(".track");
  Element& filled = Part(".filled");
  bool isWhole = false;
  float step = 0;  // none: it moves freely
  float min = 0;
  float max = 1;
  float value = 0;
};

}  // namespace engine
