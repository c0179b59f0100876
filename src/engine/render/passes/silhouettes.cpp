/*
 * Draws meshes in flat colour or for depth alone, with one program for both. `DrawDepth` draws a
 * list that the caller has filled, while `DrawOutlines` collects the shown meshes below each
 * `Outline` into the shared list `outlined`, which `DrawOutline` then draws five times: once to
 * mark the stencil and four times, shifted, for the colour.
 */
#include "engine/render/passes/silhouettes.h"

#include <fmt/core.h>

#include "engine/render/gl/state.h"

namespace engine {
namespace {

constexpr float kOutlineWidth = 1.0f / 260;  // of the picture's height
constexpr Vec2 kOutlineShifts[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// The shift is multiplied by w to cancel the perspective divide, so an outline is equally wide at
// any distance.
constexpr std::string_view kVertexShader = R"(
uniform mat4 uWorldToClip;
uniform vec2 uShift;

void main() {
  gl_Position = uWorldToClip * vec4(aPosition * iRows, 1.0);
  gl_Position.xy += uShift * gl_Position.w;
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform vec4 uColor;
out vec4 oColor;

void main() { oColor = vec4(uColor.rgb * uColor.a, uColor.a); }
)";

}  // namespace

Silhouettes::Silhouettes() : program(fmt::format("{}{}", kDrawListInputs, kVertexShader), kFragmentShader) {}

void Silhouettes::DrawDepth(DrawList& list, const Mat4& worldToClip) const {
  program.Use();
  program.Set("uWorldToClip", worldToClip);
  // The program keeps its uniforms between calls, and `DrawOutline` leaves its last shift in this
  // one.
  program.Set("uShift", Vec2(0));
  for (const auto& batch : list.Merge(DrawList::Order::nearestFirst))
    list.Draw(batch, DrawList::Part::solid, 1);
}

void Silhouettes::DrawOutlines(const Scenery& scenery, LayerMask layers, const View& view) {
  for (const Outline* outline : scenery.outlines) {
    outlined.Clear();
    outline->object.ForEachBelow<MeshRenderer>([&](const MeshRenderer& renderer) {
      if (renderer.IsShown() && layers.Has(renderer.object.GetLayer())) outlined.Add(DrawItem::Of(renderer));
    });
    DrawOutline(outline->color, view);
  }
}

// The shape is marked in the stencil, then drawn shifted each way wherever it is not marked.
void Silhouettes::DrawOutline(Color color, const View& view) {
  const auto batches = outlined.Merge(DrawList::Order::nearestFirst);
  const auto draw = [&](Vec2 shift, Color ink) {
    program.Set("uShift", shift);
    program.Set("uColor", ink);
    for (const auto& batch : batches) outlined.Draw(batch, DrawList::Part::whole, view.target.Up());
  };
  program.Use();
  program.Set("uWorldToClip", view.worldToClip);
  gl::EnableBlending();
  glDepthMask(GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  // Draws only where the stencil's lowest bit is not yet 1, and sets it on each pixel drawn. So
  // the four shifted copies stay out of the shape and never blend twice where they overlap. The
  // marks outlast the call, and later outlines skip those pixels too.
  glStencilFunc(GL_NOTEQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

  draw(Vec2(0), kClear);
  const Vec2 size = view.target.size;
  const float pixels = glm::max(glm::round(size.y * kOutlineWidth), 1.0f);
  // Clip space is 2 wide across the picture, hence the 2 / size. At a height of 1040 the outline
  // is 4 pixels wide, a shift of 8 / 1040 in y.
  for (Vec2 shift : kOutlineShifts) draw(shift * pixels * 2.0f / size, color);

  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine
