/*
 * Builds a program from two shader texts and sets its uniforms by name. Construction compiles,
 * attaches and links, and throws with the driver's log when a step fails. After that each `Set`
 * goes through `Location`, which asks OpenGL once for a literal and remembers the answer. The
 * program must be in use, since `glUniform` writes to the current one.
 */
#include "engine/render/gl/program.h"

#include <fmt/core.h>

#include "engine/render/window.h"

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
  const std::string source =
      fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", prelude, body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[2048] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it lives on for as long as it is attached
  // Thrown only once the shader is attached and flagged for deletion, so that it goes with the
  // program when the throw destroys `name`.
  if (!compiled) throw GraphicsError(fmt::format("a shader does not compile: {}", log));
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view prelude) {
  Attach(name, GL_VERTEX_SHADER, prelude, vertex);
  Attach(name, GL_FRAGMENT_SHADER, prelude, fragment);
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked) {
    // Room for each of its uniforms, named perhaps by more than one literal, and for some that it lacks.
    GLint uniforms = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &uniforms);
    locations.reserve(2 * static_cast<std::size_t>(uniforms) + 8);
    return;
  }
  char log[2048] = "";
  glGetProgramInfoLog(name, sizeof log, nullptr, log);
  throw GraphicsError(fmt::format("two shaders do not link: {}", log));
}

GLint Program::Location(const char* uniform) const {
  // Compares addresses, not text: a reused buffer would find the location of an earlier name. A
  // uniform that the program lacks is remembered as -1, which `glUniform` ignores.
  for (const auto& [known, location] : locations) {
    if (known == uniform) return location;
  }
  return locations.emplace_back(uniform, glGetUniformLocation(name, uniform)).second;
}

void Program::Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }
void Program::Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }
void Program::Set(const char* uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
void Program::Set(const char* uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }
void Program::Set(const char* uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }

void Program::Set(const char* uniform, Color value) const {
  glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void Program::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) const {
  // An empty list has no first element to point at; the uniform then keeps what it had.
  if (!values.empty()) glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace engine::gl
