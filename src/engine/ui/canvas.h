#pragma once

#include <optional>

#include "engine/ui/element.h"

namespace engine {

/// The root of a tree of elements, which covers the screen. It is at least 1280 by 720 units, and grows
/// along one side to the window's shape. In a screen file: `<canvas order="10">`.
class Canvas : public Element {
 public:
  static constexpr Vec2 kLeastUnits{1280, 720};

  /// One of a higher order lies over one of a lower.
  explicit Canvas(Object& object, int order = 0);
  Canvas(Object& object, const DataNode& node);

  virtual Vec2 Units() const;
  /// Between its units and the window's pixels. None for a surface that the camera cannot see.
  virtual std::optional<Vec2> ToPixel(Vec2 point) const;
  virtual std::optional<Vec2> FromPixel(Vec2 pixel) const;
  /// Where a finger or the mouse was last.
  Vec2 PointerPosition() const;
  /// The topmost box that takes a touch at a pixel, or none.
  virtual Element* ElementAt(Vec2 pixel);
  int Order() const { return order; }

  /// Brings the layout up to date.
  void LayOut();
  void MarkChanged() { hasChanged = true; }
  void PaintAll(Painter& painter);

  /// Pixels to the unit, on the screen.
  static float ScreenScale();

  /// A finger has come down on one of its boxes, or has clicked one. Both come before the box hears of it.
  Event<const Element&> pressed;
  Event<const Element&> tapped;

 protected:
  void OnShow() override;

  bool hasChanged = true;  // since it was last painted

 private:
  int order = 0;
};

}  // namespace engine
