/*
 * Reads the program's arguments from front to back, and drops each from `rest` once it is taken.
 * Options are matched by exact spelling, and bad input ends in a `UsageError` that can be shown to
 * the user.
 */
#include "engine/app/command_line.h"

#include <fmt/core.h>

#include "engine/text/numbers.h"

namespace engine {
namespace {

// Both limits are themselves allowed.
constexpr int kLeastSide = 240;
constexpr int kGreatestSide = 8192;

glm::ivec2 ParseSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  // A side that is no number becomes 0, which is below the least side and so is refused.
  const glm::ivec2 size(ParseInt(text.substr(0, cross)).value_or(0),
                        ParseInt(text.substr(cross + 1)).value_or(0));
  // Without a cross, `npos + 1` wraps to 0 and both sides read the whole text, so "800" would pass
  // as 800x800 but for the first test.
  if (cross == std::string_view::npos || glm::clamp(size, kLeastSide, kGreatestSide) != size) {
    throw UsageError(fmt::format("'{}' is not a size such as 1280x720, with sides from {} to {}", text,
                                 kLeastSide, kGreatestSide));
  }
  return size;
}

}  // namespace

bool CommandLine::Take(std::string_view option) {
  if (rest.empty() || rest.front() != option) return false;
  rest = rest.subspan(1);
  return true;
}

std::string_view CommandLine::TakeValue(std::string_view option) {
  // An argument that is there but empty counts as missing.
  if (rest.empty() || *rest.front() == '\0') throw UsageError(fmt::format("{} needs a value", option));
  const std::string_view value = rest.front();
  rest = rest.subspan(1);
  return value;
}

// False means that nothing was taken, so the caller can try the same argument as something else.
bool CommandLine::TakeLaunchOption(Launch& launch) {
  if (Take("--store")) {
    launch.storePath = TakeValue("--store");
  } else if (Take("--config")) {
    launch.configPath = TakeValue("--config");
  } else if (Take("--size")) {
    launch.size = ParseSize(TakeValue("--size"));
  } else {
    return false;
  }
  return true;
}

std::string_view CommandLine::TakePlain() {
  const std::string_view argument = TakeValue("an argument");
  if (argument.starts_with('-')) throw UsageError(fmt::format("there is no option {}", argument));
  return argument;
}

}  // namespace engine
