#pragma once

#include <GLES3/gl3.h>

#include "engine/core/ref.h"

namespace engine {
class Window;
}

/// Thin owners of OpenGL's objects. Only the engine's own source files include them.
namespace engine::gl {

enum class Kind { buffer, vertexArray, texture, framebuffer, renderbuffer, program };

/// Owns one OpenGL object. It may outlive the window, which takes its objects with it.
class Name {
 public:
  explicit Name(Kind kind);
  ~Name();
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  operator GLuint() const { return name; }
  bool IsAlive() const { return static_cast<bool>(window); }

 private:
  Kind kind;
  GLuint name = 0;
  Ref<Window> window;
};

}  // namespace engine::gl
