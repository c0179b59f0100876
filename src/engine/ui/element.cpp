/*
 * Builds an element's style from the theme and its data, tells the layout and the canvas what has
 * changed, and converts points between an element and its canvas. A change of size, margin or
 * parent goes through Relayout, which drops the layouts up to the canvas; a change of look goes
 * through Repaint, which just marks the canvas. The new layout waits until something such as
 * Frame, Below or ToCanvas asks for it. Pick does not ask, and works on the boxes as they were
 * last placed.
 */
#include "engine/ui/element.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

Element* ElementAbove(const Object& object) {
  return object.Parent() ? object.Parent()->Get<Element>() : nullptr;
}

// As y grows downward, a positive angle turns clockwise on the screen: 90 degrees take (1, 0) to
// (0, 1).
Vec2 Turned(Vec2 point, float degrees) {
  if (degrees == 0) return point;
  const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
  return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

Color ColorOf(Vec4 key) { return {key.r, key.g, key.b, key.a}; }

}  // namespace

Element::Element(Object& object) : Component(object), parent(ElementAbove(object)) {
  ++made;
  HearMovesUntilPlaceIsRead();  // it minds only moves of its own object, which are always told
}

Element::Element(Object& object, const DataNode& source, Flow flow) : Element(object) {
  node = &source;
  ReserveChildren(source.children.size());
  styleNames = source.Text("style", "");
  Restyle(flow);
}

Element::~Element() {
  --made;
  if (parent) parent->Relayout();
}

void Element::Restyle(Flow flow) {
  // Goes from the general to the particular: the usual style of the node's kind, its base, the
  // named styles, and its own attributes last. The result replaces rules and style whole, so what
  // code has set is lost unless the caller puts it back.
  Styling styling{.rules = {.flow = flow}};
  const auto applyNamed = [&](std::string_view attribute, std::string_view names) {
    const std::string_view missing = styling.ApplyNamed(names);
    if (missing.empty()) return;
    const std::string reason = fmt::format("names the style '{}', which the theme lacks", missing);
    // Names given through SetStyle may not stand in the node, so then the error tells the object's
    // path instead.
    if (node && node->Text(attribute, "") == names) node->Fail(attribute, reason);
    throw DataError(fmt::format("{} {}", object.Path(), reason));
  };
  if (node) {
    if (const DataNode* usual = Theme::Instance->FindStyle(node->kind)) styling.Apply(*usual);
    applyNamed("base", node->Text("base", ""));
  }
  applyNamed("style", styleNames);
  if (node) styling.Apply(*node);
  rules = styling.rules;
  style = std::move(styling.style);
}

void Element::SetStyle(std::string_view names) {
  if (styleNames == names) return;
  styleNames = names;
  const ElementStyle before = style;
  Restyle(rules.flow);
  style.offset = before.offset;
  style.portion.amount = before.portion.amount;
  // Unlike the offset and the amount, the old opacity returns only where the new style sets none.
  if (!style.look.opacity) style.look.opacity = before.look.opacity;
  object.ForEachBelow<Element>([](Element& within) { within.ForgetLayout(); });  // they inherit the font
  Relayout();
}

void Element::OnShow() {
  // The object may have moved to another parent, so both the one it left and the one it joined
  // need a new layout.
  if (parent) parent->Relayout();
  parent = ElementAbove(object);
  Relayout();
}

// Only an element's own transform shows in what is painted, and a canvas's own is its place in the world.
void Element::OnMoved() {
  if (isCanvas) return;
  const Pose now{object.LocalPosition(), object.LocalRotation()};
  const Vec3 scale = object.LocalScale();
  if (now.position == moved.position && now.rotation == moved.rotation && scale == movedScale) return;
  moved = now;
  movedScale = scale;
  Repaint();
}

void Element::ReserveChildren(std::size_t count) {
  children.reserve(count);
  ReserveLayoutChildren(count);
}

void Element::GatherChildren() {
  children.clear();
  ReserveChildren(object.Children().size());
  for (const auto& child : object.Children()) {
    Element* element = child->IsActive() ? child->Get<Element>() : nullptr;
    // A canvas further down is left out, as it lays out its own tree.
    if (!element || element->isCanvas) continue;
    children.push_back(element);
    AddLayoutChild(*element);
  }
}

void Element::Relayout() {
  // A new size here can change each box around it. The walk ends at the canvas, which has nothing
  // above it.
  for (Element* element = this; element; element = element->Above()) element->ForgetLayout();
  Repaint();
}

void Element::Repaint() {
  if (Canvas* canvas = GetCanvas()) canvas->MarkChanged();
}

Canvas* Element::GetCanvas() const {
  // The cast checks nothing, so isCanvas may be true only in an element that really is a Canvas.
  if (isCanvas) return static_cast<Canvas*>(const_cast<Element*>(this));
  return parent ? parent->GetCanvas() : nullptr;
}

void Element::LayOutCanvas() const {
  if (Canvas* canvas = GetCanvas()) canvas->LayOut();
}

std::span<Element* const> Element::Below() const {
  LayOutCanvas();
  // If it still needs a layout, as when it has no canvas, the list may hold elements that are
  // gone, so none are given.
  return NeedsLayout() ? std::span<Element* const>() : children;
}

Rect Element::Frame() const {
  LayOutCanvas();
  Rect frame{{}, box.size};
  for (const Element* element = this; element->Above(); element = element->Above()) {
    frame.position += element->box.position + element->style.offset;
  }
  return frame;
}

bool Element::IsLaidOutWithin() const {
  return parent && !rules.anchor && !parent->rules.scrolls[0] && !parent->rules.scrolls[1];
}

Vec2 Element::Corner() const { return box.position + style.offset + Vec2(object.LocalPosition()); }

float Element::Turn() const {
  const Quat rotation = object.LocalRotation();
  // A turn about Z by an angle has the sine of its half in z and the cosine in w: 90 degrees give
  // about 0.707 in both, so atan2 yields 45, which is doubled.
  return rotation.z == 0 ? 0 : glm::degrees(2 * std::atan2(rotation.z, rotation.w));
}

Vec2 Element::ToParent(Vec2 point) const {
  const Vec2 middle = box.size * 0.5f;
  // Scales, then turns, then shifts; FromParent undoes these in reverse order. For a box of 100 by
  // 40 with its corner at (10, 10) and a scale of 2, its own (0, 0) lands at (-40, -10).
  return Corner() + middle + Turned((point - middle) * Vec2(object.LocalScale()), Turn());
}

Vec2 Element::FromParent(Vec2 point) const {
  const Vec2 middle = box.size * 0.5f;
  return middle + Turned(point - Corner() - middle, -Turn()) / Vec2(object.LocalScale());
}

Vec2 Element::ToCanvas(Vec2 ownPoint) const {
  LayOutCanvas();
  for (const Element* element = this; element->Above(); element = element->Above()) {
    ownPoint = element->ToParent(ownPoint);
  }
  return ownPoint;
}

Vec2 Element::FromCanvas(Vec2 canvasPoint) const {
  // The call climbs to the canvas first, so the layout is done there before any box on the way
  // down is read.
  if (Above()) return FromParent(Above()->FromCanvas(canvasPoint));
  LayOutCanvas();
  return canvasPoint;
}

Element* Element::Pick(Vec2 point) {
  const bool isInside = Rect{{}, box.size}.Contains(point);
  if (Opacity() <= 0 || (style.clips && !isInside)) return nullptr;
  // Children are painted from back to front, so the last is asked first. One that reaches out of
  // this box can still be picked there, unless this box clips.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Element* picked = (*child)->Pick((*child)->FromParent(point))) return picked;
  }
  return isInside && (style.blocks || object.Get<PointerListener>()) ? this : nullptr;
}

template <class Field, class Value>
void Element::SetLook(Field& field, const Value& value) {
  // Setting the same value again costs no repaint, so callers may set it every frame.
  if (field == value) return;
  field = value;
  Repaint();
}

void Element::SetOffset(Vec2 value) { SetLook(style.offset, value); }
void Element::SetBorderColor(Color value) { SetLook(style.look.borderColor, ThemeColor(value)); }
void Element::SetColor(Color value) { SetLook(style.look.color, ThemeColor(value)); }
void Element::SetAccent(Color value) { SetLook(style.accent, value); }
void Element::SetOpacity(float value) { SetLook(style.look.opacity, Clamp01(value)); }
// A NaN fails the comparison and becomes 0.
void Element::SetAmount(float value) { SetLook(style.portion.amount, value > 0 ? Clamp01(value) : 0); }
void Element::SetStates(const StateBlend& value) { SetLook(states, value); }

void Element::SetFill(Color value) {
  SetLook(style.look.fill, ThemeColor(value));
  SetLook(style.look.gradient, std::nullopt);
}

void Element::TakeColorsOf(const Element& other) {
  for (const Element* source = &other; source; source = source->Above()) {
    // Fills only what is still unset while it climbs, so the nearest value wins and one that this
    // element already has stays.
    if (!style.tone) style.tone = source->style.tone;
    if (!style.accent) style.accent = source->style.accent;
  }
  Repaint();
}

void Element::SetSize(Vec2 value) {
  SetWidth({value.x});
  SetHeight({value.y});
}

void Element::SetMargin(const Insets& value) {
  if (std::exchange(rules.margin, value) != value) Relayout();
}

void Element::SetExtent(int axis, Extent value) {
  if (std::exchange(rules.size[axis], value) != value) Relayout();
}

// A single number comes in x, an offset in x and y, a color in all four. Width and height ask for
// a new layout whenever they change, the others for a repaint. An unknown name gives an empty
// setter.
Animated::Setter Element::AnimatedProperty(std::string_view name) {
  if (name == "opacity") return [this](Vec4 key) { SetOpacity(key.x); };
  if (name == "amount") return [this](Vec4 key) { SetAmount(key.x); };
  if (name == "fill") return [this](Vec4 key) { SetFill(ColorOf(key)); };
  if (name == "color") return [this](Vec4 key) { SetColor(ColorOf(key)); };
  if (name == "border-color") return [this](Vec4 key) { SetBorderColor(ColorOf(key)); };
  if (name == "offset") return [this](Vec4 key) { SetOffset(Vec2(key)); };
  if (name == "width") return [this](Vec4 key) { SetWidth({key.x}); };
  if (name == "height") return [this](Vec4 key) { SetHeight({key.x}); };
  return {};
}

float Element::FontSize() const {
  // Looked up anew at each call: the nearest size set here or above, the canvas included, and then
  // the theme's.
  if (style.typography.size) return *style.typography.size;
  return Above() ? Above()->FontSize() : Theme::Instance->fontSize;
}

Weight Element::FontWeight() const {
  if (style.typography.weight) return *style.typography.weight;
  return Above() ? Above()->FontWeight() : Weight::regular;
}

}  // namespace engine
