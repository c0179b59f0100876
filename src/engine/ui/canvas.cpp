#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/paint/painter.h"

namespace engine {

Canvas::Canvas(Object& object, int order) : Element(object), order(order) { isCanvas = true; }

Canvas::Canvas(Object& object, const DataNode& node) : Element(object, node), order(node.Get("order", 0)) {
  isCanvas = true;
}

void Canvas::OnShow() {
  Element::OnShow();
  Interface::Instance->Add(*this);
}

float Canvas::ScreenScale() {
  const Vec2 fit = Vec2(glm::max(Display::Instance->size, 1)) / kLeastUnits;
  return std::min(fit.x, fit.y);
}

Vec2 Canvas::Units() const { return Vec2(Display::Instance->size) / ScreenScale(); }
std::optional<Vec2> Canvas::ToPixel(Vec2 point) const { return point * ScreenScale(); }
std::optional<Vec2> Canvas::FromPixel(Vec2 pixel) const { return pixel / ScreenScale(); }

Vec2 Canvas::PointerPosition() const {
  return FromPixel(Input::Instance->PointerPosition()).value_or(Vec2(0));
}

Element* Canvas::ElementAt(Vec2 pixel) {
  const std::optional<Vec2> point = FromPixel(pixel);
  if (!point) return nullptr;
  LayOut();
  return Pick(*point);
}

void Canvas::LayOut() { Arrange({{}, Units()}); }

void Canvas::PaintAll(Painter& painter) {
  // A draw call for every element made, shown or not, at the most: a panel shown for the first time grows
  // nothing in the middle of a frame.
  painter.Reserve(Element::made);
  LayOut();
  hasChanged = false;
  const Theme& theme = *Theme::Instance;
  Paint(painter, {}, {theme.tone, theme.accent, (*theme.tone)[ColorRole::text]});
}

}  // namespace engine
