#pragma once

#include <memory>

#include "engine/core/shared.h"

namespace engine {

struct Passes;

/// Draws what the cameras see. It needs a `Window`; nothing else in the game needs it.
class Renderer : public Shared<Renderer> {
 public:
  Renderer();
  ~Renderer();

  /// Starts the window's counts anew, then draws the cameras that have targets, so that what shows one of
  /// their pictures this frame shows this frame's.
  void DrawPictures();
  /// What the screen's camera sees. It leaves the screen bound, for the interface to be painted over it.
  void DrawScreen();
  void DrawWorlds() {
    DrawPictures();
    DrawScreen();
  }

  /// One textured pass over the whole screen: the unit in which speed is measured.
  void DrawFloor();
  /// Waits until all that was asked for has been drawn, so that it can be timed.
  void Finish();

  /// For the renderer's own files.
  Passes& GetPasses();

 private:
  std::unique_ptr<Passes> passes;
};

}  // namespace engine
