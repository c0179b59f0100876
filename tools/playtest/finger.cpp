/*
 * Plays the player's hand: it finds a control among the elements that show, gives a pixel where it
 * can be touched, and posts touches and keys to the input. Posting alone does nothing visible, so
 * frames are run between the events. A caller takes the control first, which scrolls to it, and
 * asks for its pixel afterwards, when it has its new place.
 */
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

// The search begins at the parent, so an object is not within itself.
bool IsWithin(const engine::Object& object, std::string_view name) {
  for (const engine::Object* above = object.Parent(); above; above = above->Parent()) {
    if (above->name == name) return true;
  }
  return false;
}

/// `@id`, `@id:3` for the third that shows, and `@row/id` for one within the object named row, such as a
/// game's own line in a list whose order depends on what was bought before.
Element& FindById(std::string_view word) {
  const std::size_t colon = word.rfind(':');
  // For `@buy:3` the colon is at 4, and the 3 characters after the `@` are the id.
  std::string_view id = word.substr(1, colon == std::string_view::npos ? std::string_view::npos : colon - 1);
  std::string_view within;
  if (const std::size_t slash = id.find('/'); slash != std::string_view::npos) {
    within = id.substr(0, slash);
    id = id.substr(slash + 1);
  }
  // Without a colon the first is wanted. A number that does not parse becomes 0, which the
  // countdown skips, so the search ends in the Failure.
  int wanted = colon == std::string_view::npos ? 1 : engine::ParseInt(word.substr(colon + 1)).value_or(0);
  for (const ShownElement& shown : engine::ListShown()) {
    if (shown.id != id || (!within.empty() && !IsWithin(shown.element->object, within))) continue;
    if (--wanted == 0) return *shown.element;
  }
  throw Failure("{} does not show", word);
}

/// Of several with the text, the best is one that takes touches and is not covered; then the topmost.
Element& FindByText(std::string_view text) {
  Element* best = nullptr;
  int bestRank = 0;
  for (const ShownElement& shown : engine::ListShown()) {
    if (shown.text != text) continue;
    // One that listens but is covered gets 3 and beats a free label with 2. One out of view counts
    // as free, since TakeControl will scroll to it.
    const int rank =
        1 + (shown.listener ? 2 : 0) + (!shown.isInView || engine::PixelToTouch(*shown.element) ? 1 : 0);
    // Of equals the later in the list wins, hence >= and not >.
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
    // Each step covers an equal share of what is left: from 0 to 90 in 3 frames, 1/3, 1/2 and 1
    // give 30, 60 and 90. With 0 frames the finger stays.
    MoveTo(engine::Lerp(position, pixel, 1.0f / static_cast<float>(left)));
    game.RunFrames();
  }
}

void Tap(Game& game, Vec2 pixel, float seconds) {
  {
    // The inner block ends the finger's life, so that it is lifted before the two frames below.
    const Finger finger(game, pixel);
    game.RunSeconds(seconds);
  }
  game.RunFrames(2);
}

void PressKey(Game& game, std::string_view name, float seconds) {
  Input::Instance->Post(engine::KeyEvent{std::string(name), true});
  // At least one frame passes between press and release, even for 0 seconds.
  game.RunSeconds(std::max(seconds, kFrameSeconds));
  Input::Instance->Post(engine::KeyEvent{std::string(name), false});
  game.RunFrames();
}

Element& TakeControl(Game& game, Arguments& arguments) {
  const Arguments::Word& word = arguments.TakeWord("CONTROL");
  if (!word.wasQuoted && !word.text.starts_with('@'))
    throw Failure("a CONTROL is \"its text\" or @id, not {}", word.text);
  // Held as a Ref because the frame below can remove the element; the test after it then fails
  // cleanly.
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
