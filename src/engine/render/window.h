#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/render/display.h"
#include "engine/render/draw_counts.h"
#include "engine/render/pixels.h"

struct SDL_Cursor;
struct SDL_Window;

namespace engine {

/// There is no display to open a window on, or no OpenGL ES 3.0 to draw with.
class GraphicsError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Tells the player in the system's own box why the game cannot go on, for when there is no window to show it
/// in. Where there is no display it does nothing.
void ShowFailure(const std::string& title, const std::string& message);

/// The game's window and its OpenGL ES 3.0 context. It opens at the `Display`'s size. It reads no events.
class Window : public Shared<Window>, public Tracked {
 public:
  enum class Kind {
    visible,
    offscreen,  // needs no display, and keeps its size
  };

  /// Throws a `GraphicsError`.
  Window(const std::string& title, Kind kind);
  ~Window();

  /// Once a frame, after its events: does what the `Display` asks, and tells it the window's size.
  void FollowDisplay();
  /// Shows what has been drawn.
  void Present();
  /// What has been drawn since the last `Present`.
  Pixels ReadPixels() const;

  glm::ivec2 Size() const;
  /// The mouse is told in points, which on a dense screen are larger than pixels.
  float PixelsPerPoint() const;
  /// Whether `Present` waits for the screen's refresh.
  bool WaitsForRefresh() const { return waitsForRefresh; }

  /// `Renderer::DrawPictures` starts them anew.
  DrawCounts counts;

 private:
  [[noreturn]] void Fail(std::string_view what);
  void Close();
  void ListResolutions() const;
  void ShowPointer(PointerImage image);

  Kind kind;
  SDL_Window* window = nullptr;
  void* context = nullptr;
  bool waitsForRefresh = false;
  bool fullscreen = false;
  PointerImage pointerImage = PointerImage::arrow;
  SDL_Cursor* cursor = nullptr;
  glm::ivec2 appliedResolution{0};
};

}  // namespace engine
