#pragma once

#include "engine/ui/element.h"

namespace computer {

/// A title bar, which drags the element that it is in. The whole bar stays on the desktop, with its buttons;
/// a bar that keeps its whole element there keeps the element's every edge in reach.
class Header : public engine::Component, public engine::PointerListener {
 public:
  explicit Header(engine::Object& object, bool keepWhole = false) : Component(object), keepWhole(keepWhole) {}

 protected:
  void OnPointerDown(const engine::Pointer&) override { offsetAtDown = headerTransform.Offset(); }
  bool OnDrag(const engine::Pointer& pointer) override;

  engine::Element& headerTransform = object.Parent()->Require<engine::Element>();

 private:
  const bool keepWhole;
  engine::Vec2 offsetAtDown;
};

}  // namespace computer
