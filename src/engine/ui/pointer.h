#pragma once

#include "engine/core/math.h"

namespace engine {

struct Pointer {
  int id = 0;
  Vec2 position;  // on the canvas
  Vec2 delta;     // since its last event
  Vec2 travel;    // since it came down
  bool isDown = false;
};

/// A component that hears the fingers and the mouse on its object's box. An event goes to the topmost box
/// that takes touches, and from there up to the first object with a listener, which holds that finger until
/// it is lifted. Entering and exiting is heard all the way up. A finger enters as it comes down, and exits
/// after it is lifted. Every down has its up and every enter its exit, even if the box is hidden meanwhile.
class PointerListener {
 public:
  virtual void OnPointerEnter(const Pointer&) {}
  virtual void OnPointerExit(const Pointer&) {}
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
  /// Lifted on the box that it came down on, without having dragged.
  virtual void OnPointerClick(const Pointer&) {}
  /// Returns false to leave the drag to what lies above, such as a scroll view, which then takes the finger.
  virtual bool OnDrag(const Pointer&) { return false; }
  /// Returns false to leave it to what lies above.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

 protected:
  ~PointerListener() = default;
};

}  // namespace engine
