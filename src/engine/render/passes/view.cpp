/*
 * Turns a pose and a projection into the matrices, depth ranges and uniforms that the passes share
 * for one target.
 */
#include "engine/render/passes/view.h"

#include <glm/ext/matrix_transform.hpp>

namespace engine {

// The members are initialised in the order the header declares them. DirectionToClip reads pose
// and projection, so both must stay declared before worldToClip.
View::View(const Pose& pose, const Mat4& projection, const gl::Target& target)
    : pose(pose),
      projection(glm::scale(Mat4(1), {1, target.Up(), 1}) * projection),
      worldToClip(glm::translate(DirectionToClip(), -pose.position)),
      target(target) {}

Mat4 View::DirectionToClip() const { return projection * glm::mat4_cast(glm::conjugate(pose.rotation)); }

void View::Begin(Color ground) const {
  target.Bind();
  glClearColor(ground.r, ground.g, ground.b, ground.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
}

void View::UseDepths(Depths depths) const {
  constexpr Vec2 kSlices[] = {{0, 0.04f}, {0.045f, 0.046f}, {0.05f, 1}, {0, 1}};
  const Vec2 slice = kSlices[static_cast<int>(depths)];
  glDepthRangef(slice.x, slice.y);
}

void View::SetUniforms(const gl::Program& program) const {
  program.Set("uWorldToClip", worldToClip);
  program.Set("uEye", pose.position);
  // Dividing 2 by the size lets the shader map pixels to clip space: at 1920 wide, pixel 0 becomes
  // -1 and pixel 1920 becomes 1. The flag becomes a strength of 0 or 1.
  program.Set("uGrade", Vec3(2.0f / Vec2(target.size), graded));
}

}  // namespace engine
