#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/gl/name.h"

namespace engine::gl {

/// Where drawing goes. A texture's first row is its top and the window's is its bottom, so whatever draws
/// multiplies its clip-space y by `Up`.
struct Target {
  static Target Screen();

  /// Also sets the viewport to all of it.
  void Bind() const;
  float Up() const { return framebuffer == 0 ? 1.0f : -1.0f; }
  /// Switches the scissor test on, for a rectangle measured from the top left.
  void Scissor(glm::ivec2 corner, glm::ivec2 extent) const;
  /// Copies its colours over all of another target, stretched and the right way up, and binds that.
  void CopyTo(const Target& other) const;

  GLuint framebuffer = 0;
  glm::ivec2 size{0};
};

/// A set of images to draw into. Making or changing one binds it.
class Framebuffer {
 public:
  /// With `samples` above 0 its own buffers are antialiased.
  explicit Framebuffer(glm::ivec2 size, int samples = 0) : size(size), samples(samples) {}

  void AttachTexture(GLuint texture, GLenum attachment = GL_COLOR_ATTACHMENT0) const;
  /// Gives it colours that only `Target::CopyTo` can read.
  void AddColor() { AddBuffer(color, GL_RGBA8, GL_COLOR_ATTACHMENT0); }
  void AddDepth() { AddBuffer(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT); }

  Target AsTarget() const { return {name, size}; }

 private:
  void AddBuffer(std::optional<Name>& buffer, GLenum format, GLenum attachment) const;

  glm::ivec2 size;
  int samples;
  Name name{Kind::framebuffer};
  std::optional<Name> color;
  std::optional<Name> depth;
};

}  // namespace engine::gl
