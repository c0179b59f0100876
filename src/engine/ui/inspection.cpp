/*
 * Turns the tree of elements into a flat list of what can be seen, and finds pixels at which an
 * element can be touched. ListShown walks each shown canvas with List, which describes an element,
 * decides whether it is worth listing and goes on to its children with a view narrowed by every
 * clipping box on the way. PixelsOf and PixelToTouch project points of an element through its
 * canvas to the window. TouchReaches then asks the Interface which element really lies on top
 * there.
 */
#include "engine/ui/inspection.h"

#include <algorithm>

#include "engine/text/numbers.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

Rect WindowArea() { return {{}, Vec2(Display::Instance->size)}; }

// Looks at the element's own opacity and scale, not at those above it. List and GatherTexts stop
// at a faded element, so what lies below it is left out as well.
bool IsFaded(const Element& element) {
  const Vec3 scale = element.object.LocalScale();
  return element.Opacity() <= 0 || scale.x == 0 || scale.y == 0;
}

void Append(std::string& words, std::string_view more) {
  if (!more.empty()) words.append(words.empty() ? "" : " ").append(more);
}

const Element* ListenerOf(const Element* element) {
  while (element && !element->object.Get<PointerListener>()) element = element->Above();
  return element;
}

/// Whether it reaches out of a box above it, which the layout should have kept it in.
bool SpillsOver(const Element& element) {
  constexpr float kTolerance = 4;
  const Rect frame = element.Frame();
  // The climb ends at the first box that is not laid out within the one above it, since from there
  // on reaching out is allowed. A width of 100 of which 95 is kept counts as spilling, as 95 < 100
  // - 4; with 97 kept it does not.
  for (const Element* inner = &element; inner->Above() && inner->IsLaidOutWithin(); inner = inner->Above()) {
    const Vec2 kept = frame.Intersection(inner->Above()->Frame()).size;
    if (kept.x < frame.size.x - kTolerance || kept.y < frame.size.y - kTolerance) return true;
  }
  return false;
}

void GatherTexts(Element& element, ShownElement& shown) {
  if (auto* text = dynamic_cast<Text*>(&element); text && !text->GetText().empty()) {
    Append(shown.text, text->PlainText());
    shown.isCut |= text->IsCut() || SpillsOver(element);
  }
  for (Element* child : element.Below()) {
    // A control inside another one keeps its texts to itself; List describes it separately. The
    // element that the gathering starts from is not tested, so it may be a control.
    if (!IsFaded(*child) && !child->object.Get<Control>()) GatherTexts(*child, shown);
  }
}

ShownElement Describe(Element& element) {
  const Object& object = element.object;
  ShownElement shown{
      .element = &element, .id = object.name.starts_with('.') ? "" : object.name, .kind = "box"};
  // The first match decides the kind, so the order matters: a text that also has a listener is
  // told as "touch", and a control with a listener by its own kind.
  if (const Control* control = object.Get<Control>()) {
    shown.kind = control->Kind();
    shown.value = control->ValueText();
    for (std::size_t state = 0; state < std::size(kControlStateNames); ++state) {
      if (control->Is(static_cast<ControlState>(state))) Append(shown.state, kControlStateNames[state]);
    }
  } else if (const Progress* progress = object.Get<Progress>()) {
    shown.kind = "progress";
    shown.value = Plain(progress->Value());
  } else if (object.Get<PointerListener>()) {
    shown.kind = "touch";
  } else if (object.Get<Text>()) {
    shown.kind = "text";
  } else if (const Icon* icon = object.Get<Icon>()) {
    shown.kind = "icon";
    shown.value = icon->Name();
  } else if (object.Get<Image>()) {
    shown.kind = "image";
  }
  shown.listener = const_cast<Element*>(ListenerOf(&element));
  return shown;
}

/// Within a control its texts are told as the control's own, and are listed apart only if they have an id.
void List(Element& element, Rect view, bool isInControl, std::vector<ShownElement>& list) {
  const std::optional<Rect> pixels = PixelsOf(element);
  // Without pixels, or when faded, the element is dropped together with everything below it.
  if (!pixels || IsFaded(element)) return;
  ShownElement shown = Describe(element);
  const bool isControl = element.object.Get<Control>() != nullptr;
  // A scroll view is a control, but its texts are content rather than a label, so they are listed
  // one by one.
  const bool ownsTexts = isControl && shown.kind != "scroll";
  if (ownsTexts || element.object.Get<Text>()) GatherTexts(element, shown);
  shown.pixels = *pixels;
  const Rect seen = pixels->Intersection(view);
  shown.isInView = seen.size.x > 0 && seen.size.y > 0;

  // A name that starts with a dot marks a part of something larger. It has no id, and is listed
  // only for a text of its own outside a control.
  const bool isPart = element.object.name.starts_with('.');
  const bool tellsSomething = shown.kind == "progress" || shown.kind == "touch" || isControl;
  if (!shown.id.empty() || (tellsSomething && !isPart) || (!shown.text.empty() && !isInControl)) {
    list.push_back(std::move(shown));
  }
  for (Element* child : element.Below()) {
    // An element that is not listed still has its children visited. A scroll view resets
    // isInControl to false for what it holds, while other controls set it to true.
    List(*child, element.GetStyle().clips ? seen : view, isControl ? ownsTexts : isInControl, list);
  }
}

}  // namespace

std::vector<ShownElement> ListShown() {
  std::vector<ShownElement> list;
  for (const Ref<Canvas>& canvas : Interface::Instance->Canvases()) {
    // The middle has to reach a pixel and that pixel has to lead back to the canvas; otherwise the
    // whole canvas is left out.
    const std::optional<Vec2> middle = canvas->ToPixel(canvas->Units() * 0.5f);
    if (middle && canvas->FromPixel(*middle)) List(*canvas, WindowArea(), false, list);
  }
  return list;
}

std::optional<Rect> PixelsOf(const Element& element) {
  const Canvas* canvas = element.GetCanvas();
  if (!canvas) return std::nullopt;
  Bounds bounds;
  // All four corners are needed because a turned or tilted box has its extremes at any of them.
  // One corner without a pixel makes the whole answer none.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const std::optional<Vec2> pixel = canvas->ToPixel(element.ToCanvas(corner * element.Frame().size));
    if (!pixel) return std::nullopt;
    bounds.Include(Vec3(*pixel, 0));
  }
  return Rect{Vec2(bounds.min), Vec2(bounds.Size())};
}

bool TouchReaches(Vec2 pixel, const Element& element) {
  const Element* touched = WindowArea().Contains(pixel) ? Interface::Instance->ElementAt(pixel) : nullptr;
  // Sharing a listener is not enough: two labels side by side in one button share it, but a touch
  // on one is not a touch on the other. So one element must also lie within the other. Two
  // elements without any listener pass this first test too.
  if (!touched || ListenerOf(touched) != ListenerOf(&element)) return false;
  return touched->object.IsWithin(element.object) || element.object.IsWithin(touched->object);
}

std::optional<Vec2> PixelToTouch(const Element& element) {
  constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  const Canvas* canvas = element.GetCanvas();
  if (!canvas) return std::nullopt;
  // Tries 25 points, the middle row first. In a box of 100 x 40 these are (50, 20), (30, 20), (70,
  // 20), (10, 20) and (90, 20), then the row at 12.
  for (const float down : kShares) {
    for (const float across : kShares) {
      const auto pixel = canvas->ToPixel(element.ToCanvas(element.Frame().size * Vec2(across, down)));
      if (pixel && TouchReaches(*pixel, element)) return pixel;
    }
  }
  return std::nullopt;
}

void ScrollIntoView(const Element& element) {
  // Every view scrolls to the element itself rather than to the view inside it, as an inner view
  // may be larger than what the outer one can show.
  for (ScrollView* view = ScrollView::Around(element); view; view = ScrollView::Around(view->element)) {
    view->ScrollTo(element);
  }
}

}  // namespace engine
