#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/shared.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class Field;

/// Brings the player's input to the canvases, and the canvases to the screen. Only the drawing needs GL.
/// It is made after `ComponentKinds` and `Translations`.
class Interface : public Shared<Interface>, public Tracked {
 public:
  Interface();
  ~Interface();

  /// The first step of a frame, once `Input` has begun it.
  void HandleInput();
  /// Paints the surfaces that need it, before the world is drawn.
  void DrawSurfaces();
  /// Paints the screen's canvases over what the window shows.
  void DrawScreen();

  /// The topmost box that takes a touch at a pixel of the window, or none.
  Element* ElementAt(Vec2 pixel);
  /// Those that are shown, from back to front: the surfaces, then the screen's by their order.
  std::span<const Ref<Canvas>> Canvases();
  /// The field that typing goes to, or none.
  Field* Focused() const;

  /// Takes the place of the pointer image that the box under the mouse asks for.
  std::optional<PointerImage> pointerImage;

 private:
  friend class Canvas;
  friend class Field;

  void Add(Canvas& canvas);
  void Take(const FingerEvent& event);
  Painter& GetPainter();

  std::vector<Ref<Canvas>> canvases;
  PointerRouter router;
  Ref<Field> focused;
  std::unique_ptr<Painter> painter;
};

}  // namespace engine
