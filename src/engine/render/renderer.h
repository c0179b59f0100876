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

  /// Draws the cameras that have targets, then the screen. It leaves
  /// the screen bound, for the interface to be painted over it.
  void DrawWorlds();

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
