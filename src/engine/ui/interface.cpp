/*
 * Keeps the shown canvases sorted from back to front, and passes input and drawing through that
 * one list. Painting runs through it forwards and the search for a touched element backwards, so
 * what is painted last is touched first. HandleInput sends fingers and the wheel to the router,
 * and keys and text to the focused field.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/component_kinds.h"
#include "engine/scene/stage.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/surface.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

bool IsOnScreen(const Canvas& canvas) { return !dynamic_cast<const Surface*>(&canvas); }

void RetranslateAll() {
  for (const Object* root : {&Stage::Instance->Root(), &Stage::Instance->Lasting()}) {
    root->ForEachBelow<Text>([](Text& text) { text.Retranslate(); });
  }
}

}  // namespace

Interface::Interface() {
  ComponentKinds::Instance->Define<Surface>("surface");
  Translations::Instance->languageChanged.Listen(*this, RetranslateAll);
}

Interface::~Interface() = default;

void Interface::Add(Canvas& canvas) {
  // Drops canvases that are gone or hidden first, since depth reads through every reference that
  // is left.
  Canvases();
  // Adding a canvas again moves it instead of listing it twice. Its order is read only here, so a
  // changed order takes effect once it is added anew.
  std::erase(canvases, &canvas);
  const auto depth = [](const Ref<Canvas>& other) { return std::pair(IsOnScreen(*other), other->Order()); };
  // False sorts before true, which puts surfaces behind the screen's canvases. Among equals the
  // newcomer goes last: with screen orders 0 and 5, another 0 lands between them, in front of the
  // first.
  canvases.emplace(std::ranges::upper_bound(canvases, depth(canvas), {}, depth), canvas);
}

// The span looks into the member list, so it must not be kept across a call that adds or drops a
// canvas.
std::span<const Ref<Canvas>> Interface::Canvases() {
  std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsShown(); });
  return canvases;
}

Element* Interface::ElementAt(Vec2 pixel) {
  const auto shown = Canvases();
  for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas) {
    if (Element* element = (*canvas)->ElementAt(pixel)) return element;
  }
  return nullptr;
}

Field* Interface::Focused() const { return focused.Get(); }

void Interface::HandleInput() {
  Input& input = *Input::Instance;
  if (input.IsMouseLooking()) router.DropMouse();
  router.Refresh();
  // Events are taken in the order they came, and the focus is tested anew for each: a touch may
  // move it before the next key of the same frame.
  for (const InputEvent& event : input.Events()) {
    if (const auto* finger = std::get_if<FingerEvent>(&event)) Take(*finger);
    if (const auto* wheel = std::get_if<WheelEvent>(&event)) router.Take(*wheel);
    if (const auto* key = std::get_if<KeyEvent>(&event); key && focused) focused->Take(*key);
    if (const auto* text = std::get_if<TextEvent>(&event); text && focused) focused->Take(*text);
  }
  Display::Instance->pointerImage = pointerImage.value_or(router.WantedImage());
}

void Interface::Take(const FingerEvent& event) {
  if (focused && event.phase == FingerEvent::Phase::down) {
    const Element* touched = ElementAt(event.position);
    // This comes before the router gets the touch, so that the old field has let go before the
    // touched element reacts. A touch inside the focused field keeps its focus.
    if (!touched || !touched->object.IsWithin(focused->object)) focused->Unfocus();
  }
  router.Take(event);
}

Painter& Interface::GetPainter() {
  // Made at the first drawing, so input can be handled without a painter.
  if (!painter) painter = std::make_unique<Painter>();
  return *painter;
}

void Interface::DrawSurfaces() {
  for (const Ref<Canvas>& canvas : Canvases()) {
    if (auto* surface = dynamic_cast<Surface*>(canvas.Get())) surface->Refresh(GetPainter());
  }
}

void Interface::DrawScreen() {
  GetPainter().Begin(Display::Instance->size, Canvas::ScreenScale());
  for (const Ref<Canvas>& canvas : Canvases()) {
    if (IsOnScreen(*canvas)) canvas->PaintAll(*painter);
  }
  painter->End();
}

}  // namespace engine
