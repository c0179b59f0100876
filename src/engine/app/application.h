#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/shared.h"

namespace engine {

/// How one run of the game is set up.
struct Launch {
  std::string title;
  std::string storePath;  // empty keeps the store in memory
  std::string configPath;
  glm::ivec2 size{1280, 720};
  std::uint64_t seed = 1;
  /// A real window and real speakers. Without them it can still draw, into a window that nobody sees.
  bool onDevices = false;
};

/// Owns every service of the engine, and runs the frames. A process may make one after another.
class Application : public Shared<Application> {
 public:
  explicit Application(const Launch& launch);
  ~Application();

  /// Everything but the drawing.
  void RunFrame(float realSeconds);
  /// Opens the window, if it is not open yet. Throws a `GraphicsError`.
  void OpenWindow();
  void Draw();

  /// Runs and draws frames by the clock, until the window is closed or the game quits.
  void Run();
  /// Closes the game at the frame's end, once all is saved. What cannot be saved is told to the player first,
  /// and then a second request closes it, unless all has been written in between.
  void Quit() { isQuitWanted = true; }
  bool HasQuit() const { return hasQuit; }

 private:
  struct Services;

  void QuitIfSaved();

  Launch launch;
  std::unique_ptr<Services> services;
  bool isQuitWanted = false;
  bool isToldOfUnsaved = false;
  bool hasQuit = false;
};

}  // namespace engine
