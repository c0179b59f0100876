/*
 * Turns the words of a line into a Condition that can be asked once or after each frame. The words
 * are taken and checked once, while the state of the game is read anew at every call. The empty
 * text means that it holds; any other text is the reason for a complaint.
 */
#include "tools/playtest/conditions.h"

#include <algorithm>
#include <compare>

#include "engine/audio/audio.h"
#include "engine/store/store.h"
#include "engine/text/numbers.h"
#include "engine/ui/inspection.h"
#include "tools/playtest/needs.h"
#include "tools/playtest/things.h"

namespace playtest {
namespace {

struct Comparison {
  std::string_view sign;
  bool (*holds)(std::partial_ordering);
};

constexpr Comparison kComparisons[] = {{"==", std::is_eq},   {"!=", std::is_neq}, {"<", std::is_lt},
                                       {"<=", std::is_lteq}, {">", std::is_gt},   {">=", std::is_gteq}};

/// Takes OP and VALUE. Two numbers are compared as numbers, anything else as texts.
Condition TakeComparison(Arguments& arguments, const std::string& name, std::function<std::string()> read) {
  const std::string& sign = arguments.Take("OP");
  const auto* comparison = std::ranges::find(kComparisons, sign, &Comparison::sign);
  if (comparison == std::end(kComparisons)) throw Failure("'{}' is not one of == != < <= > >=", sign);
  // Everything is captured by copy, and VALUE is taken now, so the condition can outlive the
  // Arguments.
  return [=, wanted = arguments.Take("VALUE")] {
    const std::string value = read();
    // An empty value counts as the number 0, so `key gold == 0` also holds while nothing is stored
    // under gold.
    const auto number = value.empty() ? 0 : engine::ParseFloat(value),
               wantedNumber = engine::ParseFloat(wanted);
    const bool holds =
        comparison->holds(number && wantedNumber ? *number <=> *wantedNumber : value <=> wanted);
    return holds ? "" : fmt::format("{} is '{}', which is not {} {}", name, value, sign, wanted);
  };
}

bool TextShows(std::string_view words) {
  return std::ranges::any_of(engine::ListShown(), [&](const engine::ShownElement& shown) {
    // Part of a text is enough, and what stands in a field counts like a text.
    return shown.text.find(words) != std::string::npos ||
           (shown.kind == "field" && shown.value.find(words) != std::string::npos);
  });
}

}  // namespace

Condition TakeCondition(Arguments& arguments) {
  const std::string& kind = arguments.Take("CONDITION");
  const std::string& subject = arguments.Take("what the condition is about");
  // The subject is a reference here, but capturing by copy gives each condition its own string.
  if (kind == "text")
    return [=] { return TextShows(subject) ? "" : fmt::format("no text holds \"{}\"", subject); };
  if (kind == "no-text")
    return [=] { return TextShows(subject) ? fmt::format("\"{}\" shows", subject) : ""; };
  if (kind == "thing")
    return [=] { return FindThing(subject) ? "" : fmt::format("there is no {}", subject); };
  if (kind == "no-thing")
    return [=] { return FindThing(subject) ? fmt::format("there is a {}", subject) : ""; };
  if (kind == "key") return TakeComparison(arguments, subject, [=] { return StoredText(subject); });
  if (kind == "heard") {
    return [=] {
      const auto& recent = engine::Audio::Instance->RecentSounds();
      // The whole name must match, unlike in `text`. The list is of recent sounds, so this can
      // stop holding later.
      return std::ranges::find(recent, subject) != recent.end()
                 ? ""
                 : fmt::format("{} is not among the last sounds", subject);
    };
  }
  if (kind == "need")
    return TakeComparison(arguments, subject, [=] { return engine::Plain(NeedNamed(subject)); });
  throw Failure("'{}' is not a CONDITION", kind);
}

}  // namespace playtest
