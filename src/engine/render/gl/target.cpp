/*
 * Binds, clips and copies between the window and textures, whose rows run in opposite directions,
 * and gives framebuffers the images they draw into.
 */
#include "engine/render/gl/target.h"

#include "engine/render/window.h"

namespace engine::gl {

Target Target::Screen() { return {0, Window::Instance->Size()}; }

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Target::Scissor(glm::ivec2 corner, glm::ivec2 extent) const {
  glEnable(GL_SCISSOR_TEST);
  // OpenGL counts the window's rows from the bottom: in one 720 high, a box 100 high that starts
  // 10 from the top begins at 720 - 10 - 100 = 610.
  glScissor(corner.x, Up() > 0 ? size.y - corner.y - extent.y : corner.y, extent.x, extent.y);
}

void Target::CopyTo(const Target& other) const {
  other.Bind();
  // `Bind` sets both the reading and the drawing side, so the source is bound after it; the last
  // `Bind` moves the reading side to `other` too.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  const bool turns = Up() != other.Up();
  glBlitFramebuffer(0, 0, size.x, size.y, 0, turns ? other.size.y : 0, other.size.x, turns ? 0 : other.size.y,
                    GL_COLOR_BUFFER_BIT, size == other.size ? GL_NEAREST : GL_LINEAR);
  other.Bind();
}

void Framebuffer::AttachTexture(GLuint texture, GLenum attachment) const {
  glBindFramebuffer(GL_FRAMEBUFFER, name);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void Framebuffer::AddBuffer(std::optional<Name>& buffer, GLenum format, GLenum attachment) const {
  // A second call keeps the buffer that is there.
  if (buffer) return;
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.emplace(Kind::renderbuffer));
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, name);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, *buffer);
}

}  // namespace engine::gl
