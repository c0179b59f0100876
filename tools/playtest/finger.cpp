#include "tools/playtest/finger.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/inspection.h"

namespace playtest {
namespace {

using engine::Element;
using engine::FingerEvent;
using engine::Input;
using engine::ShownElement;
using engine::Vec2;

Element& FindById(std::string_view word) {
  const std::size_t colon = word.rfind(':');
  const std::string_view id = word.substr(1, colon - 1);
  int wanted = colon == std::string_view::npos ? 1 : engine::ParseInt(word.substr(colon + 1)).value_or(0);
  for (const ShownElement& shown : engine::ListShown()) {
    if (shown.id == id && --wanted == 0) return *shown.element;
  }
  throw Failure("{} does not show", word);
}

/// Of several with the text, the best is one that takes touches and is not covered; then the topmost.
Element& FindByText(std::string_view text) {
  Element* best = nullptr;
  int bestRank = 0;
  for (const ShownElement& shown : engine::ListShown()) {
    if (shown.text != text) continue;
    const int rank =
        1 + (shown.listener ? 2 : 0) + (!shown.isInView || engine::PixelToTouch(*shown.element) ? 1 : 0);
    if (rank >= bestRank) best = shown.element, bestRank = rank;
  }
  if (!best) throw Failure("nothing reads \"{}\"", text);
  return *best;
}

}  // namespace

Finger::Finger(Game& game, Vec2 pixel, Which which) : game(game), which(which), position(pixel) {
  Input::Instance->Post(FingerEvent{FingerEvent::Phase::down, which, position});
  game.RunFrames();
}

Finger::~Finger() { Input::Instance->Post(FingerEvent{FingerEvent::Phase::up, which, position}); }

void Finger::MoveTo(Vec2 pixel) {
  position = pixel;
  Input::Instance->Post(FingerEvent{FingerEvent::Phase::move, which, position});
}

void Finger::SlideTo(Vec2 pixel, int frames) {
  for (int left = frames; left > 0; --left) {
    MoveTo(engine::Lerp(position, pixel, 1.0f / static_cast<float>(left)));
    game.RunFrames();
  }
}

void Tap(Game& game, Vec2 pixel, float seconds) {
  {
    const Finger finger(game, pixel);
    game.RunSeconds(seconds);
  }
  game.RunFrames(2);
}

void PressKey(Game& game, std::string_view name, float seconds) {
  Input::Instance->Post(engine::KeyEvent{std::string(name), true});
  game.RunSeconds(std::max(seconds, kFrameSeconds));
  Input::Instance->Post(engine::KeyEvent{std::string(name), false});
  game.RunFrames();
}

Element& TakeControl(Game& game, Arguments& arguments) {
  const Arguments::Word& word = arguments.TakeWord("CONTROL");
  if (!word.wasQuoted && !word.text.starts_with('@'))
    throw Failure("a CONTROL is \"its text\" or @id, not {}", word.text);
  const engine::Ref<Element> control = word.wasQuoted ? FindByText(word.text) : FindById(word.text);
  engine::ScrollIntoView(*control);
  game.RunFrames();
  if (!control) throw Failure("{} has gone", word.text);
  return *control;
}

Vec2 TouchablePixel(const Element& element) {
  const auto* control = element.object.GetAbove<engine::Control>();
  if (control && !control->IsInteractable()) throw Failure("{} is disabled", control->object.name);
  if (const auto pixel = engine::PixelToTouch(element)) return *pixel;
  throw Failure("{} is covered, off the screen or takes no touches", element.object.Path());
}

}  // namespace playtest
