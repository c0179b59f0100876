#pragma once

#include <cstddef>
#include <iterator>
#include <span>

#include "engine/render/gl/name.h"

namespace engine::gl {

/// Vertices or indices on the graphics card. An index buffer joins the vertex array that is bound.
class Buffer {
 public:
  explicit Buffer(GLenum role = GL_ARRAY_BUFFER) : role(role) {}

  void Bind() const { glBindBuffer(role, name); }

  /// Replaces its contents with those of a vector, an array or a span.
  template <class List>
  void Fill(const List& list, GLenum usage = GL_STATIC_DRAW) const {
    Bind();
    glBufferData(role, static_cast<GLsizeiptr>(std::size(list) * sizeof(list[0])), std::data(list), usage);
  }

 private:
  GLenum role;
  Name name{Kind::buffer};
};

/// Where in a vertex a shader's input lies. Bytes reach the shader as fractions from 0 to 1.
struct Attribute {
  GLuint location;
  GLint count;
  GLenum type;
  std::size_t offset;
};

class VertexArray {
 public:
  void Bind() const { glBindVertexArray(name); }
  bool IsAlive() const { return name.IsAlive(); }

  /// Binds it, and reads these inputs from the buffer, from the byte `start` on.
  void Read(const Buffer& buffer, std::size_t stride, std::span<const Attribute> attributes,
            bool perInstance = false, std::size_t start = 0) const {
    Bind();
    buffer.Bind();
    for (const auto& [location, count, type, offset] : attributes) {
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                            reinterpret_cast<const void*>(start + offset));
      glVertexAttribDivisor(location, perInstance);
    }
  }

 private:
  Name name{Kind::vertexArray};
};

}  // namespace engine::gl
