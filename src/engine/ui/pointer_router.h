#pragma once

#include <vector>

#include "engine/input/input_event.h"
#include "engine/ui/canvas.h"

namespace engine {

/// Turns the window's fingers into the events of `PointerListener`.
class PointerRouter {
 public:
  /// How far a finger travels, in units, before its touch is a drag and no longer a click.
  static constexpr float kDragDistance = 10;

  void Take(const FingerEvent& event);
  void Take(const WheelEvent& event);
  /// Follows what has moved, shown or gone under the fingers that rest.
  void Refresh();
  /// The mouse has no place on the screen any more.
  void DropMouse();
  /// The image that the box under the mouse asks for.
  PointerImage WantedImage() const { return image; }

 private:
  struct Finger {
    Pointer pointer;
    Vec2 pixel;
    Ref<Canvas> canvas;
    Ref<Element> holder;
    bool hasDragged = false;
    std::vector<Ref<Element>> entered;
  };

  void Press(Finger& finger);
  void Move(Finger& finger);
  void HandOver(Finger& finger);
  void Lift(Finger& finger);
  static void Release(Finger& finger);
  static void Locate(Finger& finger, const Element* target);
  void Hover(Finger& finger, Element* target);

  std::vector<Finger> fingers;
  std::vector<Element*> listening;  // under the finger that is being looked at, innermost first
  PointerImage image = PointerImage::arrow;
};

}  // namespace engine
