/*
 * Reads the command line into a launch and a script name, plays the script and turns the outcome
 * into the exit code: 0 when it played to its end or help was asked for, 1 for a failure, 2 for
 * wrong usage. A playtest::Failure is caught in Play, while the game still exists, so that its
 * screen can be printed; the other exceptions go up to main.
 */
#include <iostream>
#include <utility>

#include "engine/app/command_line.h"
#include "engine/text/numbers.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game.h"

namespace {

constexpr const char* kUsage =
    R"(usage: playtest [--seed N] [--store FILE] [--config FILE] [--size WxH] [SCRIPT]

Plays the game by the commands of SCRIPT, or of standard input. See docs/playtest.md.
)";

int Play(const engine::Launch& launch, const std::string& script) {
  playtest::Game game(launch, std::cout);
  try {
    script.empty() ? game.RunScript(std::cin, "stdin") : game.RunFile(script);
    return 0;
  } catch (const playtest::Failure& failure) {
    game.Print("{}", failure.what());
    if (!game.IsOpen()) return 1;
    game.Print("On the screen:");
    playtest::PrintScreen(game);
    return 1;
  }
}

int Run(engine::CommandLine arguments) {
  engine::Launch launch;
  std::string script;
  while (!arguments.IsEmpty()) {
    if (arguments.Take("--help")) return std::cout << kUsage, 0;
    if (arguments.TakeLaunchOption(launch)) continue;
    if (arguments.Take("--seed")) {
      const auto seed = engine::ParseInt(arguments.TakeValue("--seed"));
      if (!seed) throw engine::UsageError("--seed takes a whole number");
      launch.seed = *seed;
    } else if (!std::exchange(script, arguments.TakePlain()).empty()) {
      // The exchange stores the new word and gives back the one before it, so "a b" stores a, then
      // fails on b.
      throw engine::UsageError("only one script can be played");
    }
  }
  return Play(launch, script);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run({argc, argv});
  } catch (const engine::UsageError& error) {
    std::cerr << error.what() << '\n' << kUsage;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
