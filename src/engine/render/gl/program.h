#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl/name.h"

namespace engine::gl {

/// A vertex and a fragment shader. Both are given their version and precision, and then `prelude`.
class Program {
 public:
  /// Throws a `GraphicsError` with the compiler's words.
  Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = "");

  void Use() const { glUseProgram(name); }

  // These set a uniform of the program in use. Its name is a literal; one that it lacks is passed over.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, Color value) const;
  void Set(const char* uniform, const Mat4& value) const;
  void Set(const char* uniform, std::span<const Vec4> values) const;

 private:
  GLint Location(const char* uniform) const;

  Name name{Kind::program};
  mutable std::vector<std::pair<const char*, GLint>> locations;
};

}  // namespace engine::gl
