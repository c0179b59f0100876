#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"

namespace engine {

/// One look at a world, and where its picture goes.
struct View {
  /// Slices of the depth buffer. All that is drawn in a nearer one covers all that is in a farther one.
  enum class Depths { overlay, between, world, all };

  View(const Pose& pose, const Mat4& projection, const gl::Target& target);

  /// Binds and clears the target, and tests depth from then on.
  void Begin(Color ground) const;
  void UseDepths(Depths depths) const;
  /// Sets what `kViewShaderPrelude` declares.
  void SetUniforms(const gl::Program& program) const;
  /// From a direction in the world to clip space.
  Mat4 DirectionToClip() const;

  Pose pose;
  Mat4 projection;  // already turned over, where the target needs that
  Mat4 worldToClip;
  gl::Target target;
  bool graded = false;
};

/// The colour grade is part of each shader, which saves a pass over the whole screen.
inline constexpr std::string_view kViewShaderPrelude = R"(
uniform mat4 uWorldToClip;
uniform vec3 uEye;
uniform vec3 uGrade;  // from pixels to clip space, and how strongly to grade

#define saturate(value) clamp(value, 0.0, 1.0)

vec3 Grade(vec3 color, vec2 pixel) {
  color = min(color, 1.0);
  vec3 graded = mix(color, color * color * (3.0 - 2.0 * color), 0.22);
  graded = graded * vec3(0.985, 0.975, 0.935) + vec3(0.02, 0.012, 0.03);
  vec2 place = pixel * uGrade.xy - 1.0;
  float edge = dot(place, place);
  return mix(color, graded * (1.0 - 0.05 * edge * edge), uGrade.z);
}
)";

}  // namespace engine
