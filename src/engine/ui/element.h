#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace engine {

/// Makes its object a box of the interface, which the layout places. Lengths are in units of a screen that
/// is 720 high, with y growing downward.
///
/// The object's own transform changes only the look: its x and y shift the box, and it is scaled and turned
/// (about Z) around its middle. So clips can slide and pulse a panel without a new layout.
class Element : public Component {
 public:
  /// Where it lies on its canvas. Lays the canvas out first if something has changed.
  Rect Frame() const;

  /// Moves it away from where its anchor puts it.
  void SetOffset(Vec2 value);
  Vec2 Offset() const;
  void SetSize(Vec2 value);

  void SetFill(Color value);
  /// Fades it with all below it. At 0 it takes no touches.
  void SetOpacity(float value);
  /// Takes the look of one of the theme's styles.
  void SetStyle(std::string_view name);
};

struct Pointer {
  int id = 0;
  Vec2 position;  // on the canvas
  Vec2 delta;     // since its last event
};

/// A component that hears the fingers and the mouse on its object's box. An event goes to the topmost box
/// that takes touches, and from there up to the first object with a listener. A finger enters as it comes
/// down, and exits after it is lifted.
class PointerListener {
 public:
  virtual void OnPointerEnter(const Pointer&) {}
  virtual void OnPointerExit(const Pointer&) {}
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
  /// Lifted on the box that it came down on, without having dragged.
  virtual void OnPointerClick(const Pointer&) {}
  /// Returns false to leave the drag to what lies above, such as a scroll view.
  virtual bool OnDrag(const Pointer&) { return false; }

 protected:
  ~PointerListener() = default;
};

}  // namespace engine
