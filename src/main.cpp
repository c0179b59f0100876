/*
 * Starts the game from the command line and turns failures into exit codes. Play reads the
 * options, then builds and runs the application; if the save store is unavailable, Refuse opens a
 * second application that only tells the player why. Other errors reach main, which returns 2 for
 * wrong arguments and 1 for the rest.
 */
#include <fmt/core.h>

#include <cstdio>
#include <random>

#include "engine/app/command_line.h"
#include "engine/core/log.h"
#include "engine/render/window.h"
#include "engine/store/store.h"
#include "scenes/scenes.h"

namespace {

constexpr const char* kUsage = R"(usage: onair [--store FILE] [--config FILE] [--size WxH]

  --store FILE   where the game is saved (by default in your data folder)
  --config FILE  the addresses of outside services; without it nothing touches the network
  --size WxH     the window's size (1280x720)
  --help         shows this
)";

/// Tells the player why, in the game's own window, or where it cannot open one, in the system's box.
void Refuse(engine::Launch launch, const engine::StoreUnavailable& refusal) {
  engine::LogError("{}", refusal.what());
  // Only Play fills in a default path, so this application is not given the store that was just
  // refused.
  launch.storePath.clear();
  try {
    engine::Application application(launch);
    scenes::StartRefusal(refusal);
    application.Run();
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    // Shows the first reason, not the second error, which goes to the log.
    engine::ShowFailure(scenes::kGameTitle, refusal.what());
  }
}

int Play(engine::CommandLine arguments) {
  engine::Launch launch{.title = scenes::kGameTitle, .seed = std::random_device()(), .onDevices = true};
  while (!arguments.IsEmpty()) {
    if (arguments.Take("--help")) return std::fputs(kUsage, stdout), 0;
    if (arguments.TakeLaunchOption(launch)) continue;
    throw engine::UsageError(fmt::format("'{}' was not expected", arguments.TakePlain()));
  }
  try {
    // Inside the try, so a StoreUnavailable thrown while finding the path is handled too.
    if (launch.storePath.empty()) launch.storePath = engine::Store::DefaultPath("onair");
    engine::Application application(launch);
    scenes::StartGame();
    application.Run();
    return 0;
  } catch (const engine::StoreUnavailable& refusal) {
    // Unwinding has already destroyed the first application here, so two never exist at once.
    Refuse(launch, refusal);
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Play({argc, argv});
  } catch (const engine::UsageError& error) {
    engine::LogError("{}\n{}", error.what(), kUsage);
    return 2;
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    engine::ShowFailure(scenes::kGameTitle, error.what());
    return 1;
  }
}
