/*
 * Sets up sampling and blending, and lets one piece of drawing run in the middle of another.
 * `SavedState` reads the current state when it is made and then calls `ResetState`; its destructor
 * writes back what it read, so it must die before the interrupted drawing goes on.
 */
#include "engine/render/gl/state.h"

namespace engine::gl {
namespace {

// `SavedState::switches` follows this order, and its size must match this count.
constexpr GLenum kSwitches[] = {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST};

GLint Integer(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

}  // namespace

void SetSampling(GLenum shrinking, GLenum wrapping) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
  // Enlarging accepts no mipmap filter, so whatever is chosen for shrinking, other than
  // `GL_NEAREST`, becomes `GL_LINEAR` here.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, shrinking == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

void EnableBlending() {
  glEnable(GL_BLEND);
  // The source is added unscaled: half-opaque white arrives as 0.5 in all four channels, and over
  // black gives 0.5.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void ResetState() {
  for (GLenum name : kSwitches) glDisable(name);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

SavedState::SavedState()
    : blend{Integer(GL_BLEND_SRC_RGB), Integer(GL_BLEND_DST_RGB), Integer(GL_BLEND_SRC_ALPHA),
            Integer(GL_BLEND_DST_ALPHA)},
      framebuffer(Integer(GL_FRAMEBUFFER_BINDING)),
      program(Integer(GL_CURRENT_PROGRAM)),
      vertexArray(Integer(GL_VERTEX_ARRAY_BINDING)),
      buffer(Integer(GL_ARRAY_BUFFER_BINDING)),
      unit(Integer(GL_ACTIVE_TEXTURE)),
      frontFace(Integer(GL_FRONT_FACE)) {
  for (GLuint i = 0; i < switches.size(); ++i) switches[i] = glIsEnabled(kSwitches[i]);
  for (GLuint i = 0; i < textures.size(); ++i) {
    // Changes the active unit, which is why `unit` was read before, in the initialiser list.
    glActiveTexture(GL_TEXTURE0 + i);
    textures[i] = Integer(GL_TEXTURE_BINDING_2D);
  }
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
  glGetBooleanv(GL_DEPTH_WRITEMASK, &writesDepth);
  // Comes last, or the values read above would be the reset ones.
  ResetState();
}

SavedState::~SavedState() {
  for (GLuint i = 0; i < switches.size(); ++i) (switches[i] ? glEnable : glDisable)(kSwitches[i]);
  for (GLuint i = 0; i < textures.size(); ++i) {
    glActiveTexture(GL_TEXTURE0 + i);
    glBindTexture(GL_TEXTURE_2D, textures[i]);
  }
  glActiveTexture(unit);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glUseProgram(program);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
  glBlendFuncSeparate(blend[0], blend[1], blend[2], blend[3]);
  glFrontFace(frontFace);
  glDepthMask(writesDepth);
}

}  // namespace engine::gl
