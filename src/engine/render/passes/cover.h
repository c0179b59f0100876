#pragma once

#include <string_view>

#include "engine/render/gl/buffer.h"
#include "engine/render/window.h"

namespace engine {

/// One triangle over the whole target, as far away as can be.
class Cover {
 public:
  /// Gives the fragment shader `vClip`, from -1 to 1.
  static constexpr std::string_view kVertexShader = R"(
    out vec2 vClip;

    void main() {
      vClip = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
      gl_Position = vec4(vClip, 1.0, 1.0);
    }
  )";

  void Draw() const {
    array.Bind();
    glFrontFace(GL_CCW);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Window::Instance->counts.Add(1);
  }

 private:
  gl::VertexArray array;
};

}  // namespace engine
