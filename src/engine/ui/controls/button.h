#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

class Button : public Control {
 public:
  using Control::Control;

  /// These are there when the screen gives it a label or an icon.
  Text& Label() const { return Part<Text>(".label"); }
  Icon& GetIcon() const { return Part<Icon>(".icon"); }

  /// Shows it as the choice in force, as of two buttons that switch one thing on and off.
  void SetOn(bool value) { SetState(ControlState::on, value); }
  bool IsOn() const { return Is(ControlState::on); }

  std::string_view Kind() const override { return "button"; }

  Event<> clicked;

 private:
  void OnPointerClick(const Pointer&) override {
    if (IsInteractable()) clicked.Raise();
  }
};

}  // namespace engine
