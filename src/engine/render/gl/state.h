#pragma once

#include <GLES3/gl3.h>

#include <array>

namespace engine::gl {

/// Sets how the texture that is bound is read.
void SetSampling(GLenum shrinking, GLenum wrapping);

/// Blends colours that are premultiplied by their opacity, as all of the engine's are.
void EnableBlending();

/// The state that every piece of drawing starts from and leaves behind: no test, no culling, no blending,
/// all channels written.
void ResetState();

/// Lets one piece of drawing interrupt another: it resets the state, and puts it back when it dies.
/// What the interruption draws may use the first few texture units.
class SavedState {
 public:
  SavedState();
  ~SavedState();
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  std::array<GLboolean, 5> switches;
  std::array<GLint, 4> textures, viewport, scissor, blend;
  GLint framebuffer, program, vertexArray, buffer, unit, frontFace;
  GLboolean writesDepth;
};

}  // namespace engine::gl
