/*
 * Follows each finger by its id and turns its pixels into calls on the listeners under it. Take
 * passes an event on to Press, Move, Lift and Hover, and Refresh does the same for fingers at rest
 * when the boxes change beneath them. `holder` is the element that was told of the down, and
 * Release alone tells it of the up; `entered` pairs enters with exits in the same way. A listener
 * may hide or destroy elements when called, so what is kept between events is held by Ref and
 * checked again.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/ui/interface.h"

namespace engine {
namespace {

/// Whether any of the element's enabled listeners says yes. All of them are asked.
template <class Question>
bool Ask(const Element& element, Question question) {
  bool answer = false;
  element.object.ForEach<Component>([&](Component& component) {
    auto* listener = dynamic_cast<PointerListener*>(&component);
    if (listener && component.IsEnabled()) answer |= question(*listener);
  });
  return answer;
}

void Tell(const Element& element, void (PointerListener::*event)(const Pointer&), const Pointer& pointer) {
  // Makes an event without an answer into a question answered with yes, so that Ask can serve
  // both.
  Ask(element, [&](PointerListener& listener) { return (listener.*event)(pointer), true; });
}

bool OfferDrag(const Element& element, const Pointer& pointer) {
  return Ask(element, [&](PointerListener& listener) { return listener.OnDrag(pointer); });
}

Element* FirstListening(Element* element) {
  while (element && !Ask(*element, [](PointerListener&) { return true; })) element = element->Above();
  return element;
}

bool IsThere(const Element& element) { return element.object.IsActiveInTree() && !element.object.IsDoomed(); }

Element* ElementAt(Vec2 pixel) { return Interface::Instance->ElementAt(pixel); }

PointerImage ImageOver(const Element* element) {
  while (element && !element->GetStyle().pointer) element = element->Above();
  return element ? *element->GetStyle().pointer : PointerImage::arrow;
}

}  // namespace

void PointerRouter::Take(const FingerEvent& event) {
  auto finger = std::ranges::find(fingers, event.id, [](const Finger& known) { return known.pointer.id; });
  if (finger == fingers.end()) finger = fingers.insert(finger, {.pointer = {.id = event.id}});
  finger->pixel = event.position;

  if (event.phase == FingerEvent::Phase::down) return Press(*finger);
  // The move comes before the lift, so the last stretch still counts towards a drag. Hover comes
  // after both, when a lifted finger has no holder to limit what it enters.
  if (finger->pointer.isDown) Move(*finger);
  if (event.phase == FingerEvent::Phase::up) Lift(*finger);
  // The mouse stays over its box after its button is lifted, but a lifted finger leaves everything
  // it had entered.
  const bool isGone = event.phase == FingerEvent::Phase::up && event.id != kMouseFinger;
  Hover(*finger, isGone ? nullptr : ElementAt(finger->pixel));
  if (isGone) fingers.erase(finger);
}

void PointerRouter::Take(const WheelEvent& event) {
  const auto turn = [&](PointerListener& listener) { return listener.OnWheel(event.notches); };
  const Element* element = ElementAt(event.position);
  while (element && !Ask(*element, turn)) element = element->Above();
}

void PointerRouter::Refresh() {
  for (Finger& finger : fingers) {
    if (finger.holder && !IsThere(*finger.holder)) Release(finger);
    Hover(finger, ElementAt(finger.pixel));
  }
}

void PointerRouter::DropMouse() {
  const auto mouse =
      std::ranges::find(fingers, kMouseFinger, [](const Finger& known) { return known.pointer.id; });
  if (mouse == fingers.end()) return;
  // Released first, so that the up is heard before the exit.
  Release(*mouse);
  Hover(*mouse, nullptr);
  fingers.erase(mouse);
}

void PointerRouter::Press(Finger& finger) {
  // A second down without an up in between still gives the former holder its up.
  Release(finger);
  Element* target = ElementAt(finger.pixel);
  finger.pointer = {.id = finger.pointer.id, .isDown = true};
  finger.hasDragged = false;
  Locate(finger, target);
  // Set before Hover, which limits the entering to the holder and what lies above it. The enters
  // are thus heard before the down.
  finger.holder = FirstListening(target);
  Hover(finger, target);
  if (target) finger.canvas->pressed.Raise(*target);
  if (finger.holder) Tell(*finger.holder, &PointerListener::OnPointerDown, finger.pointer);
}

void PointerRouter::Move(Finger& finger) {
  if (!finger.holder || !finger.canvas || !IsThere(*finger.holder)) return;
  Pointer& pointer = finger.pointer;
  const Vec2 position = finger.canvas->FromPixel(finger.pixel).value_or(pointer.position);
  if (position == pointer.position) return;
  pointer.delta = position - pointer.position;
  // The travel is the way from start to end, not the length of the path: 8 units right and 8 back
  // make 0.
  pointer.travel += pointer.delta;
  pointer.position = position;

  const bool isFar = glm::length(pointer.travel) > kDragDistance;
  if (OfferDrag(*finger.holder, pointer)) {
    finger.hasDragged |= isFar;
  } else if (isFar && !finger.hasDragged) {
    HandOver(finger);
  }
  pointer.delta = {};
}

// Offers the drag to the elements above the holder. The delta is the whole travel, so the taker
// catches up with what the finger did before. If none takes it, the holder stays and the next move
// tries again.
void PointerRouter::HandOver(Finger& finger) {
  Pointer whole = finger.pointer;
  whole.delta = whole.travel;
  Element* taker = finger.holder->Above();
  while (taker && !OfferDrag(*taker, whole)) taker = taker->Above();
  if (!taker) return;
  // The old holder hears its up before the taker hears its down. The taker has by then already
  // heard the drag that it accepted.
  Release(finger);
  finger.holder = taker;
  finger.hasDragged = true;
  Tell(*taker, &PointerListener::OnPointerDown, finger.pointer);
}

void PointerRouter::Lift(Finger& finger) {
  const Element* holder = finger.holder.Get();
  const Element* under = ElementAt(finger.pixel);
  // Worked out before Release clears the holder. The box under the finger may be the holder or
  // anything inside it, such as the label of a button.
  const bool clicks = holder && under && !finger.hasDragged && under->object.IsWithin(holder->object);
  finger.pointer.isDown = false;
  Release(finger);
  // Looked at again, because the up may have led a listener to hide or destroy the element.
  if (!clicks || !IsThere(*holder)) return;
  finger.canvas->tapped.Raise(*holder);
  Tell(*holder, &PointerListener::OnPointerClick, finger.pointer);
}

void PointerRouter::Release(Finger& finger) {
  // The holder is cleared before it is told, so a listener that leads back here cannot cause a
  // second up.
  if (const Ref<Element> holder = std::exchange(finger.holder, nullptr)) {
    Tell(*holder, &PointerListener::OnPointerUp, finger.pointer);
  }
}

void PointerRouter::Locate(Finger& finger, const Element* target) {
  if (!target) return;
  finger.canvas = target->GetCanvas();
  finger.pointer.position = finger.canvas->FromPixel(finger.pixel).value_or(finger.pointer.position);
}

void PointerRouter::Hover(Finger& finger, Element* target) {
  Pointer& pointer = finger.pointer;
  // A held finger keeps the canvas of its holder, so its position does not jump when it passes
  // over another one.
  if (!finger.holder) Locate(finger, target);
  if (pointer.id == kMouseFinger) image = ImageOver(finger.holder ? finger.holder.Get() : target);

  // A finger that is held lights up nothing else on its way.
  listening.clear();
  for (Element* element = FirstListening(target); element; element = FirstListening(element->Above())) {
    if (!finger.holder || finger.holder->object.IsWithin(element->object)) listening.push_back(element);
  }
  // Exits come before enters. From button A to button B in the same panel, A hears an exit, the
  // panel nothing, and B an enter. Elements that are gone drop out without a call.
  std::erase_if(finger.entered, [&](const Ref<Element>& element) {
    const bool stays = std::ranges::count(listening, element.Get()) > 0;
    if (!stays && element) Tell(*element, &PointerListener::OnPointerExit, pointer);
    return !stays;
  });
  // Backwards through the list, so the outermost element is entered first.
  for (auto element = listening.rbegin(); element != listening.rend(); ++element) {
    if (std::ranges::count(finger.entered, *element, &Ref<Element>::Get) > 0) continue;
    finger.entered.emplace_back(*element);
    Tell(**element, &PointerListener::OnPointerEnter, pointer);
  }
}

}  // namespace engine
