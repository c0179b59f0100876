#pragma once

#include "engine/ui/element.h"

namespace computer {

/// A title bar, which drags the element that it is in. The whole bar stays on the desktop, with its buttons.
class Header : public engine::Component, public engine::PointerListener {
 public:
  using Component::Component;

 private:
  void OnPointerDown(const engine::Pointer&) override { offsetAtDown = headerTransform.Offset(); }
  bool OnDrag(const engine::Pointer& pointer) override;

  engine::Element& headerTransform = object.Parent()->Require<engine::Element>();
  engine::Vec2 offsetAtDown;
};

}  // namespace computer
