#pragma once

#include <optional>

#include "engine/render/gl/target.h"
#include "engine/render/texture.h"

namespace engine {

/// Where a world is drawn when its picture is worked on before it is shown.
class Draft {
 public:
  gl::Target Begin(glm::ivec2 size, bool antialiased);
  /// Gathers what was drawn in `Image`, and gives that as a target.
  gl::Target Finish();

  Texture& Image() { return image; }

 private:
  Texture image{glm::ivec2(1)};
  std::optional<gl::Framebuffer> multisampled;
};

}  // namespace engine
