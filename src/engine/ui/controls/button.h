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

  std::string_view Kind() const override { return "button"; }

  Event<> clicked;

 private:
  void OnPointerClick(const Pointer&) override {
    if (IsInteractable()) clicked.Raise();
  }
};

}  // namespace engine
