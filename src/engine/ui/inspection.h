#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/element.h"

// What the interface shows, in words and pixels: for tests, and for tools that play the game.
namespace engine {

struct ShownElement {
  Element* element = nullptr;
  std::string id;
  /// A control's kind; or "text", "icon", "image", "progress", "touch" (it has a listener) or "box".
  std::string kind;
  std::string text;   // of a control: the texts within it
  std::string value;  // of an icon: its name
  std::string state;  // such as "on hovered"
  Rect pixels;
  /// False when it is scrolled away, clipped or beyond the window.
  bool isInView = false;
  /// A text, or one within a control, that does not fit its box or reaches out of a box above it.
  bool isCut = false;
  /// The nearest element at or above it that hears touches, or none.
  Element* listener = nullptr;
};

/// Every text and control, and whatever has an id, that is active and not faded out, from back to front.
/// Those on a surface are listed while the camera faces it.
std::vector<ShownElement> ListShown();

/// The upright rectangle of the window around an element; none if it is behind the camera.
std::optional<Rect> PixelsOf(const Element& element);
/// Whether a touch at the pixel goes to the element's own listeners, or else to those that it lies in.
bool TouchReaches(Vec2 pixel, const Element& element);
/// Such a pixel, as near its middle as can be; none when it is covered or out of view.
std::optional<Vec2> PixelToTouch(const Element& element);
/// Scrolls every view around the element until it shows.
void ScrollIntoView(const Element& element);

}  // namespace engine
