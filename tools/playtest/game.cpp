/*
 * Runs the real application one fixed frame at a time and drives it by scripts. A file is read
 * line by line, each line finds its command, and the command calls back into the Game to let
 * frames pass or to run more lines. Any frame can close the application, which leaves it empty
 * until a restart; code that runs frames must expect that.
 */
#include "tools/playtest/game.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "home/phone/phone.h"
#include "player/player_controller.h"
#include "scenes/scenes.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

// The first frame loads the first scene, and the second runs it.
constexpr int kStartFrames = 2;
constexpr std::size_t kDeepestInclude = 16;

// Rounds to the nearest frame: 0.01 s is 0.6 and gives 1, but 0.005 s is 0.3 and gives none.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / kFrameSeconds)); }

std::string MakeTemporaryFolder() {
  // mkdtemp writes the final name over the X's, in the string's own buffer.
  std::string pattern = fs::temp_directory_path() / "playtest-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Failure("cannot make a temporary folder");
  return pattern;
}

}  // namespace

Game::Game(engine::Launch launch, std::ostream& out) : launch(std::move(launch)), out(out) {
  // The parameter of the same name has been moved from, so `this->` is needed here and below.
  this->launch.title = scenes::kGameTitle;
  if (this->launch.storePath.empty()) {
    temporaryFolder = MakeTemporaryFolder();
    this->launch.storePath = temporaryFolder + "/store.sqlite";
  }
  try {
    // A constructor that throws gets no destructor call, so the folder must be removed here.
    Restart();
  } catch (...) {
    RemoveTemporaryFolder();
    throw;
  }
}

Game::~Game() {
  // The application goes first, since its store may lie in the folder.
  application.reset();
  RemoveTemporaryFolder();
}

void Game::RemoveTemporaryFolder() const {
  std::error_code ignored;
  if (!temporaryFolder.empty()) fs::remove_all(temporaryFolder, ignored);
}

// A store that cannot be used is told in the game's window, as the game itself does.
void Game::Restart() {
  application.reset();
  try {
    application.emplace(launch);
    scenes::StartGame();
  } catch (const engine::StoreUnavailable& refusal) {
    engine::LogError("{}", refusal.what());
    // Only the copy loses the path, so the next restart tries the real store again.
    engine::Launch inMemory = launch;
    inMemory.storePath.clear();
    application.emplace(inMemory);
    scenes::StartRefusal(refusal);
  }
  RunFrames(kStartFrames);
}

// The frame that asks, and one in which what the game says shows.
void Game::Quit() {
  application->Quit();
  RunFrames(2);
}

void Game::RunFrames(int count) {
  for (int i = 0; i < count && application; ++i) {
    application->RunFrame(kFrameSeconds);
    // The loop tests the application before each frame, so the frames after a quit are skipped.
    // Watchers are not called for the frame that closes the game.
    if (application->HasQuit()) {
      application.reset();
    } else {
      for (const auto* watch : watchers) (*watch)();
    }
  }
}

void Game::RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }

bool Game::RunUntil(float seconds, const std::function<bool()>& condition) {
  // The condition is tested before each frame and once after the last; 0 seconds tests it once and
  // runs none. The count falls even when the game has closed, so the loop ends.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    RunFrames();
  }
  return true;
}

void Game::WaitForPlayer() {
  using player::PlayerController;
  RunFrames(2);
  if (!RunUntil(15, [] { return PlayerController::Instance && PlayerController::Instance->CanWalk(); })) {
    throw Failure("the player cannot move");
  }
  RunFrames();
}

void Game::StopTheAlarm() {
  if (!home::PhoneManager::Instance->IsAlarmRinging()) return;
  RunLine("tap @CloseAlarm");
  RunFrames();
}

void Game::RunLine(std::string_view line) {
  Arguments arguments(line);
  if (arguments.IsEmpty()) return;
  const std::string name = arguments.Take("a command");
  // Blank lines and comments have returned above, so they are allowed after the game has closed.
  if (!application && name != "restart") throw Failure("the game has closed: only restart goes on");
  FindCommand(name).run(*this, arguments);
  // Checked after the command has run, so its effects stay even when a word is left over.
  arguments.ExpectEnd();
}

void Game::RunScript(std::istream& script, const std::string& name) {
  // Only the depth is measured: 16 scripts can run inside one another, and the next is refused.
  if (runningScripts.size() == kDeepestInclude) throw Failure("{} includes itself", name);
  runningScripts.push_back(name);
  int number = 1;
  try {
    // The number rises after a line has succeeded, so on a throw it is the failing line's. Nested
    // scripts add up, as in "a:3: b:7: ...".
    for (std::string line; std::getline(script, line); ++number) RunLine(line);
  } catch (const std::exception& error) {
    runningScripts.pop_back();
    throw Failure("{}:{}: {}", name, number, error.what());
  }
  runningScripts.pop_back();
}

void Game::RunFile(const std::string& path) {
  // Within `scripts/a`, the path `b` means `scripts/b`. An absolute path replaces the folder.
  const fs::path file =
      runningScripts.empty() ? fs::path(path) : fs::path(runningScripts.back()).parent_path() / path;
  std::ifstream script(file);
  if (!fs::is_regular_file(file) || !script) throw Failure("{} cannot be read", file.string());
  RunScript(script, file);
}

void Game::WatchFrames(const std::function<void()>& watch, const std::function<void()>& run) {
  // Only the address is kept, so it must be taken off again on both ways out, before `watch` can
  // die.
  watchers.push_back(&watch);
  try {
    run();
  } catch (...) {
    watchers.pop_back();
    throw;
  }
  watchers.pop_back();
}

}  // namespace playtest
