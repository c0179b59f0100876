#include <optional>
#include <random>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/finger.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr const char* kKeys[] = {"W", "A",   "S",     "D",      "E",      "F",         "C",         "B",
                                 "G", "X",   "R",     "Q",      "I",      "J",         "M",         "T",
                                 "Z", "Tab", "Space", "Return", "Escape", "Backspace", "Left Shift"};
constexpr const char* kTexts[] = {"a",   "1234", "-1",     "99999999999", " ",
                                  "<b>", "{0}",  "привет", "你好",        "🙂"};

/// Plays with two thumbs and a keyboard, and no sense. Its chance is its own, apart from the game's.
class MonkeyPlayer {
 public:
  explicit MonkeyPlayer(Game& game) : game(game), chance(game.Seed() + engine::Time::Instance->Frame()) {}

  void Act() {
    const int roll = Below(100);
    if (roll < 45) {
      Tap(game, SomeControl(), Below(6) == 0 ? Fraction() * 2.5f : 0);
    } else if (roll < 55) {
      Tap(game, SomePixel());
    } else if (roll < 70) {
      Finger finger(game, Below(2) == 0 ? SomeControl() : SomePixel());
      finger.SlideTo(SomePixel(), 1 + Below(20));
    } else if (roll < 80) {
      MoveLeftThumb();
    } else if (roll < 95) {
      const char* key = kKeys[Below(std::size(kKeys))];
      PressKey(game, key, Fraction() * 0.3f);
    } else {
      engine::Input::Instance->Post(engine::TextEvent{kTexts[Below(std::size(kTexts))]});
    }
    game.RunFrames(1 + Below(15));
  }

 private:
  int Below(std::size_t count) { return static_cast<int>(chance() % count); }
  float Fraction() { return static_cast<float>(Below(1000)) / 1000; }

  Vec2 SomePixel() { return Vec2{Fraction(), Fraction()} * Vec2(engine::Display::Instance->size); }

  Vec2 SomeControl() {
    auto shown = engine::ListShown();
    std::erase_if(
        shown, [](const auto& element) { return !element.isInView || element.listener != element.element; });
    return shown.empty() ? SomePixel() : shown[Below(shown.size())].pixels.Center();
  }

  // It stays down while the other thumb acts, in the corner where a joystick would be.
  void MoveLeftThumb() {
    if (leftThumb) return leftThumb.reset();
    leftThumb.emplace(game, Vec2(0.12f, 0.8f) * Vec2(engine::Display::Instance->size), Finger::leftThumb);
    leftThumb->MoveTo(SomePixel());
  }

  Game& game;
  std::mt19937_64 chance;
  std::optional<Finger> leftThumb;
};

}  // namespace

void Monkey(Game& game, Arguments& arguments) {
  const double end = engine::Time::Instance->RealNow() + arguments.TakeNumber("SECONDS");
  for (MonkeyPlayer monkey(game); engine::Time::Instance->RealNow() < end;) monkey.Act();
  game.RunFrames();
}

}  // namespace playtest
