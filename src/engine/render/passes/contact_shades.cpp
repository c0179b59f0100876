/*
 * Rebuilds a list of flat patches from the renderers at each draw, one under each that stands
 * upright, and draws them as instances of a four-cornered strip. The vertex shader makes the
 * corners from the vertex's number, so the buffer holds nothing but patches. The fragment shader
 * fades each from a dark core to nothing at its rim. Depth writes and blending are set back at the
 * end.
 */
#include "engine/render/passes/contact_shades.h"

#include "engine/render/gl/state.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// The least cosine between a thing's up and the world's: a tilt of about 26 degrees.
constexpr float kUpright = 0.9f;
// Offsets follow the three `Vec4` of `Patch`, 16 bytes each; change them together.
constexpr gl::Attribute kAttributes[] = {{0, 4, GL_FLOAT, 0}, {1, 4, GL_FLOAT, 16}, {2, 4, GL_FLOAT, 32}};

// Places are scaled so that the fade from core to rim is 1 long. An extent of 0.5 with a blur of
// 0.2 has its rim at 0.7 and its core at 0.3, which become 1.75 and 0.75. Strength is full up to
// 20 from the eye and gone at 30.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 iCenterAndBlur;
layout(location = 1) in vec4 iRight;
layout(location = 2) in vec4 iForward;
out vec2 vPlace;  // in blurs from the middle
flat out vec3 vCoreAndStrength;

void main() {
  float blur = iCenterAndBlur.w;
  vec2 extent = vec2(iRight.w, iForward.w);
  vec2 corner = (vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0) * (extent + blur);
  vec2 core = max(extent - blur, 0.0);
  vPlace = corner / (extent + blur - core);
  vCoreAndStrength = vec3(core / (extent + blur - core),
                          0.36 * saturate((30.0 - distance(uEye, iCenterAndBlur.xyz)) * 0.1));
  gl_Position = uWorldToClip * vec4(iCenterAndBlur.xyz + iRight.xyz * corner.x + iForward.xyz * corner.y, 1.0);
}
)";

constexpr std::string_view kFragmentShader = R"(
in vec2 vPlace;
flat in vec3 vCoreAndStrength;
out vec4 oColor;

void main() {
  float shade = 1.0 - smoothstep(0.0, 1.0, length(max(abs(vPlace) - vCoreAndStrength.xy, 0.0)));
  oColor = vec4(0.05, 0.02, 0.08, 1.0) * (shade * vCoreAndStrength.z);
}
)";

}  // namespace

ContactShades::ContactShades() : program(kVertexShader, kFragmentShader, kViewShaderPrelude) {
  array.Read(buffer, sizeof(Patch), kAttributes, true);
}

void ContactShades::Draw(std::span<const MeshRenderer* const> renderers, const View& view) {
  patches.clear();
  for (const MeshRenderer* renderer : renderers) {
    const Mat4& matrix = renderer->object.Matrix();
    if (Normalized(Vec3(matrix[1])).y < kUpright) continue;
    const Bounds& box = renderer->GetMesh().bounds;
    // The matrix's columns carry the object's scale, so these are half sizes in the world.
    const Vec3 right = matrix[0] * box.Size().x * 0.5f;
    const Vec3 forward = matrix[2] * box.Size().z * 0.5f;
    // Half sizes of 0.3 and 0.8 give a blur of 0.165; the shorter side decides, so that a thin
    // thing keeps a narrow rim.
    const float blur = glm::clamp(glm::min(glm::length(right), glm::length(forward)) * 0.55f, 0.02f, 0.28f);
    // Under furniture it floats high enough to lie on a rug too.
    const Vec3 foot =
        Vec3(matrix * Vec4(box.Center().x, box.min.y, box.Center().z, 1)) + kUp * (blur * 0.08f);
    patches.push_back(
        {{foot, blur}, {Normalized(right), glm::length(right)}, {Normalized(forward), glm::length(forward)}});
  }
  if (patches.empty()) return;

  buffer.Fill(patches, GL_STREAM_DRAW);
  array.Bind();
  program.Use();
  view.SetUniforms(program);
  gl::EnableBlending();
  // Patches must not hide, through the depth buffer, what is drawn after them.
  glDepthMask(GL_FALSE);
  glFrontFace(view.target.Up() > 0 ? GL_CCW : GL_CW);
  const auto count = static_cast<int>(patches.size());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
  Window::Instance->counts.Add(count * 2);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine
