/*
 * Carries out the playtest commands for touching, typing and waiting. A typical handler takes its
 * arguments in the order they are written, puts input into the game and runs frames, so that the
 * game can react before the next command. TouchCommands hands out the table that ties the names to
 * the handlers.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/thumbs.h"

namespace playtest {
namespace {

using engine::Element;
using engine::Input;
using engine::Vec2;

constexpr int kDragFrames = 12;

float TakeSeconds(Arguments& arguments) { return arguments.TakeNumberOr("SECONDS", 0); }

Vec2 TakeVector(Arguments& arguments) {
  const float x = arguments.TakeNumber("X");
  return {x, arguments.TakeNumber("Y")};
}

void Drag(Game& game, Vec2 from, Vec2 to) {
  // The finger is a temporary that ends with this statement, so the two frames after it run with
  // the drag already over.
  Finger(game, from).SlideTo(to, kDragFrames);
  game.RunFrames(2);
}

void Wait(Game& game, Arguments& arguments) { game.RunSeconds(arguments.TakeNumber("SECONDS")); }

void Press(Game& game, Arguments& arguments) {
  const std::string& name = arguments.Take("BUTTON");
  PressButton(game, name, TakeSeconds(arguments));
}

void TapControl(Game& game, Arguments& arguments) {
  // Kept apart from the call below, since C++ does not fix the order in which function arguments
  // are evaluated, and the control has to be taken before the seconds.
  const Vec2 pixel = TouchablePixel(TakeControl(game, arguments));
  Tap(game, pixel, TakeSeconds(arguments));
}

void Hover(Game& game, Arguments& arguments) {
  const Vec2 pixel = TouchablePixel(TakeControl(game, arguments));
  // A hover is a single event without a Finger, so there is nothing to lift afterwards.
  Input::Instance->Post(engine::FingerEvent{engine::FingerEvent::Phase::hover, engine::kMouseFinger, pixel});
  game.RunFrames(2);
}

void Slide(Game& game, Arguments& arguments) {
  const Element& control = TakeControl(game, arguments);
  const auto* slider = control.object.Get<engine::Slider>();
  if (!slider) throw Failure("{} is not a slider", control.object.name);
  const Vec2 from = TouchablePixel(control);
  // VALUE becomes a point on the slider, which the control's canvas then turns into a pixel.
  Drag(game, from, control.GetCanvas()->ToPixel(slider->PointOf(arguments.TakeNumber("VALUE"))).value());
}

void DragControl(Game& game, Arguments& arguments) {
  const Vec2 from = TouchablePixel(TakeControl(game, arguments));
  // X and Y are an offset in pixels: from (100, 200), `30 -50` ends at (130, 150).
  Drag(game, from, from + TakeVector(arguments));
}

void Type(Game& game, Arguments& arguments) {
  // Checked before TEXT is taken, so nothing is posted when no field would receive it.
  if (!Input::Instance->IsTyping()) throw Failure("no field has the focus");
  Input::Instance->Post(engine::TextEvent{arguments.Take("TEXT")});
  game.RunFrames();
}

void Key(Game& game, Arguments& arguments) {
  const std::string& name = arguments.Take("NAME");
  PressKey(game, name, TakeSeconds(arguments));
}

void Stick(Game& game, Arguments& arguments) {
  {
    // The inner block ends the thumb's life before the last RunFrames, so the game still sees the
    // stick let go.
    StickThumb thumb(game);
    thumb.Push(TakeVector(arguments));
    game.RunSeconds(arguments.TakeNumber("SECONDS"));
  }
  game.RunFrames();
}

void Restart(Game& game, Arguments&) { game.Restart(); }

void Quit(Game& game, Arguments&) { game.Quit(); }

constexpr Command kCommands[] = {
    {"wait", Wait},        {"press", Press},    {"tap", TapControl}, {"hover", Hover}, {"slide", Slide},
    {"drag", DragControl}, {"type", Type},      {"key", Key},        {"stick", Stick}, {"restart", Restart},
    {"monkey", Monkey},    {"way-out", WayOut}, {"quit", Quit},
};

}  // namespace

// The span stays valid for the whole run, since the table is a constant at namespace scope.
std::span<const Command> TouchCommands() { return kCommands; }

}  // namespace playtest
