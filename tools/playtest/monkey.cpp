#include <algorithm>
#include <cctype>
#include <optional>
#include <random>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"
#include "player/player_controller.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/finger.h"
#include "tools/playtest/thumbs.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr const char* kKeys[] = {"W", "A",   "S",     "D",      "E",      "F",         "C",         "B",
                                 "G", "X",   "R",     "Q",      "I",      "J",         "M",         "T",
                                 "Z", "Tab", "Space", "Return", "Escape", "Backspace", "Left Shift"};
constexpr const char* kTexts[] = {"a",   "1234", "-1",     "99999999999", " ",
                                  "<b>", "{0}",  "привет", "你好",        "🙂"};

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// The game's own Quit buttons end the program, which a player at play never means to do.
bool IsQuitter(const engine::ShownElement& element) {
  return LowerCase(element.id).find("quit") != std::string::npos;
}

constexpr int kTriesForAPixel = 100;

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

  // A point on no Quit button.
  Vec2 SomePixel() {
    const auto quitters = Quitters();
    Vec2 pixel;
    for (int tries = 0; tries < kTriesForAPixel; ++tries) {
      pixel = Vec2{Fraction(), Fraction()} * Vec2(engine::Display::Instance->size);
      if (std::ranges::none_of(quitters, [&](const engine::Rect& box) { return box.Contains(pixel); })) break;
    }
    return pixel;
  }

  Vec2 SomeControl() {
    auto shown = engine::ListShown();
    std::erase_if(shown, [](const auto& element) {
      return !element.isInView || element.listener != element.element || IsQuitter(element);
    });
    return shown.empty() ? SomePixel() : shown[Below(shown.size())].pixels.Center();
  }

  static std::vector<engine::Rect> Quitters() {
    std::vector<engine::Rect> boxes;
    for (const auto& element : engine::ListShown()) {
      if (element.isInView && IsQuitter(element)) boxes.push_back(element.pixels);
    }
    return boxes;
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

// Words in the ids of controls that lead back, the likeliest first. Lower case.
constexpr std::string_view kWaysBack[] = {"close",  "exit",     "back",   "cancel", "pause",
                                          "resume", "continue", "minimi", "stop",   "done",
                                          "ok",     "load",     "start",  "set",    "leave"};
constexpr int kLongestWayOut = 60;  // touches
constexpr float kSettlingSeconds = 1.5f;

bool CanWalk() {
  const auto* controller = player::PlayerController::Instance.Get();
  return controller && controller->CanWalk();
}

// The rank of a control among the ways back, or the end for any other.
std::size_t RankOf(const engine::ShownElement& shown) {
  const std::string id = LowerCase(shown.id);
  const auto word = std::ranges::find_if(
      kWaysBack, [&](std::string_view way) { return id.find(way) != std::string::npos; });
  return static_cast<std::size_t>(word - std::begin(kWaysBack));
}

/// The touchable controls, the likeliest ways back first; those tried already go last.
std::vector<engine::ShownElement> Choices(const std::vector<const engine::Element*>& tried) {
  auto shown = engine::ListShown();
  std::ranges::reverse(shown);  // the front first
  std::erase_if(shown, [](const auto& element) {
    return element.listener != element.element || IsQuitter(element) ||
           !engine::PixelToTouch(*element.element);
  });
  const auto timesTried = [&](const auto& element) { return std::ranges::count(tried, element.element); };
  std::ranges::stable_sort(
      shown, {}, [&](const auto& element) { return std::pair(timesTried(element), RankOf(element)); });
  return shown;
}

}  // namespace

void Monkey(Game& game, Arguments& arguments) {
  const double end = engine::Time::Instance->RealNow() + arguments.TakeNumber("SECONDS");
  for (MonkeyPlayer monkey(game); engine::Time::Instance->RealNow() < end;) monkey.Act();
  game.RunFrames();
}

// Finds a way back to walking as a player who knows nothing would: the controls that look like ways back
// first, the pause button among them, then the others, the least tried first. Fails when none leads there,
// or only the way through the menu, which loses the day.
void WayOut(Game& game, Arguments&) {
  std::vector<const engine::Element*> tried;
  std::string touched;
  const bool isInGame = player::PlayerController::Instance.Get() != nullptr;
  for (int touch = 0; touch < kLongestWayOut; ++touch) {
    game.RunSeconds(kSettlingSeconds);
    if (isInGame && !player::PlayerController::Instance.Get())
      throw Failure("only the menu led out: {}", touched);
    if (CanWalk()) return game.Print("walking again after {}", touched.empty() ? "no touch" : touched);
    const auto choices = Choices(tried);
    if (choices.empty()) continue;
    const engine::ShownElement& choice = choices.front();
    tried.push_back(choice.element);
    touched += fmt::format("{}{}", touched.empty() ? "" : ", ", choice.id.empty() ? choice.kind : choice.id);
    Tap(game, *engine::PixelToTouch(*choice.element));
  }
  throw Failure("the player cannot walk, and no touch helps: {}", touched);
}

}  // namespace playtest
