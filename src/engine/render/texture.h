#pragma once

#include <functional>
#include <memory>

#include "engine/render/pixels.h"

namespace engine {

namespace gl {
struct Target;
}

/// A picture that can be drawn. It reaches the graphics card at its first use, so the game can make and
/// pass textures when nothing is being drawn. Its colours are premultiplied by their opacity, and (0, 0) is
/// its top left corner, however it was made.
class Texture {
 public:
  using Painter = std::function<void(Texture&)>;

  explicit Texture(Pixels pixels);
  /// A blank one, for a camera or a surface to draw into.
  explicit Texture(glm::ivec2 size);
  /// One that is drawn into at its first use, even in the middle of other drawing.
  Texture(glm::ivec2 size, Painter painter);
  ~Texture();

  glm::ivec2 Size() const { return pixels.size; }
  /// A new size leaves it blank.
  void Resize(glm::ivec2 size);
  /// Replaces a rectangle of a texture that is not drawn into.
  void Update(glm::ivec2 corner, const Pixels& patch);

  // These need a window.

  /// Brings it up to date, for a shader to read from that texture unit.
  void Bind(int unit = 0);
  /// Sends all drawing into it from now on. `withDepth` gives it a depth and a stencil buffer.
  gl::Target BeginDrawing(bool withDepth = false);
  Pixels ReadPixels();

  /// For a picture that is also shown much smaller than it is. Set it before the first use.
  bool mipmapped = false;

 private:
  struct Stored;

  Stored& Upload();
  void Paint();

  Pixels pixels;  // without bytes for one that is drawn into
  Painter painter;
  int firstStaleRow = 0;
  int staleRowsEnd = 0;
  std::unique_ptr<Stored> stored;
};

using Picture = std::shared_ptr<Texture>;

}  // namespace engine
