#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "tools/playtest/command.h"

namespace playtest {

inline constexpr float kFrameSeconds = 1.0f / 60;

/// The real game, whose frames pass only when a script lets them.
class Game {
 public:
  /// Without a path the store is a temporary file.
  Game(engine::Launch launch, std::ostream& out);
  ~Game();

  /// Quits, and starts again on the same store.
  void Restart();
  /// Closes the window as a player does. The game may stay, to tell what it could not save.
  void Quit();
  bool IsOpen() const { return application.has_value(); }

  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  /// Runs frames until the condition holds, and tells whether it did in time.
  bool RunUntil(float seconds, const std::function<bool()>& condition);
  /// Runs frames until the game scene is there and its opening has let the player go. Throws a `Failure`.
  void WaitForPlayer();
  /// Touches the ringing alarm's button, if a new game's alarm rings: till then its front door stays locked.
  void StopTheAlarm();

  /// Runs one line of a script. Throws a `Failure`.
  void RunLine(std::string_view line);
  /// Throws a `Failure` that begins with "name:line:".
  void RunScript(std::istream& script, const std::string& name);
  /// The path is relative to the script that is running.
  void RunFile(const std::string& path);
  /// Calls `watch` after every frame that passes while `run` runs.
  void WatchFrames(const std::function<void()>& watch, const std::function<void()>& run);

  template <class... Args>
  void Print(fmt::format_string<Args...> format, Args&&... args) {
    out << fmt::format(format, std::forward<Args>(args)...) << std::endl;
  }

  std::uint64_t Seed() const { return launch.seed; }
  const std::string& StorePath() const { return launch.storePath; }

 private:
  void RemoveTemporaryFolder() const;

  engine::Launch launch;
  std::ostream& out;
  std::string temporaryFolder;
  std::vector<std::string> runningScripts;
  std::vector<const std::function<void()>*> watchers;
  std::optional<engine::Application> application;
};

}  // namespace playtest
