#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

/// On or off. Of the toggles on one canvas that share a group, the one switched on switches the others off.
class Toggle : public Control {
 public:
  Toggle(Object& object, const DataNode& node);

  void SetOn(bool value);
  bool IsOn() const { return Is(ControlState::on); }

  std::string_view Kind() const override { return "toggle"; }
  std::string ValueText() const override { return IsOn() ? "on" : "off"; }

  /// Also when it is set from code.
  Event<bool> changed;

 private:
  void OnPointerClick(const Pointer& pointer) override;

  std::string group;
};

}  // namespace engine
