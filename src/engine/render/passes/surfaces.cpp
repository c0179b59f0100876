/*
 * Sorts meshes into solid and translucent lists and draws each list with a small set of shader
 * variants. SurfaceLists::Add fills the lists. DrawSolid and DrawTranslucent each open a pass,
 * merge a list into batches, and let Use pick the program and set its uniforms before the batch is
 * drawn. The pass number they share tells Use whether a program already has this pass's view and
 * light. Solid surfaces have to be drawn before translucent ones, which blend over what is already
 * there.
 */
#include "engine/render/passes/surfaces.h"

#include <fmt/core.h>

#include <utility>

#include "engine/render/gl/state.h"
#include "engine/render/passes/quality.h"
#include "engine/render/passes/sun_shadows.h"
#include "engine/render/passes/surface_shader.h"

namespace engine {
namespace {

// The samplers are tied to these units once, when a program is made. Patterns and shadows are
// bound once for a pass, and a picture whenever a batch's material has one.
enum TextureUnit { kPictureUnit, kPatternUnit, kShadowUnit };

bool IsTranslucent(const DrawItem& item) { return item.material && item.material->IsTranslucent(); }

void SetLight(const gl::Program& program, const Lighting& lighting) {
  const Atmosphere& atmosphere = lighting.atmosphere;
  program.Set("uToKeyLight", atmosphere.toKeyLight);
  program.Set("uKeyLight", atmosphere.keyLight);
  program.Set("uSkyLight", atmosphere.skyLight);
  program.Set("uGroundLight", atmosphere.groundLight);
  program.Set("uRoomLight", atmosphere.roomLight);
  program.Set("uHorizon", atmosphere.horizon);
  program.Set("uDarkness", atmosphere.darkness);
  // A fogEnd of 50 gives a density of 0.02. Zero or less gives 0, which also avoids a division by
  // zero.
  program.Set("uFogDensity", lighting.fogEnd > 0 ? 1 / lighting.fogEnd : 0);
  if (lighting.shadows) lighting.shadows->SetUniforms(program);
}

}  // namespace

void SurfaceLists::Clear() {
  solid.Clear();
  translucent.Clear();
}

void SurfaceLists::Add(const DrawItem& item) {
  // A translucent material puts the whole item on the translucent list alone, even if its mesh has
  // solid triangles. Otherwise the mesh's own two parts decide, and an empty part adds nothing.
  if (!IsTranslucent(item) && !item.mesh->solid.empty()) solid.Add(item);
  if (IsTranslucent(item) || !item.mesh->transparent.empty()) translucent.Add(item);
}

Surfaces::Shader::Shader(const Variant& variant)
    : program(fmt::format("{}{}", kDrawListInputs, kSurfaceVertexShader), kSurfaceFragmentShader,
              fmt::format("#define SKIN {}\n#define SHADOW_TAPS {}\n#define MOST_IN_DRAW {}\n"
                          "#define WINDOWS {}\n{}",
                          static_cast<int>(variant.skin), variant.shadowTaps, Lighting::kMostInDraw,
                          static_cast<int>(Pattern::windows), kViewShaderPrelude)) {
  program.Use();
  program.Set("uPicture", kPictureUnit);
  program.Set("uPatterns", kPatternUnit);
  program.Set("uShadowMap", kShadowUnit);
}

// Picks the least shader that can draw a batch. A screen returns early with no shadow taps.
// Otherwise a material's picture decides the skin, and a mesh's pattern counts only where there is
// no material at all.
Surfaces::Variant Surfaces::VariantFor(const DrawList::Batch& batch, const Lighting& lighting) {
  const Material* material = batch.look->material;
  if (material && material->IsScreen()) return {Skin::screen};
  const bool isPatterned = !material && MeshBuffers::Of(*batch.look->mesh).hasPattern;
  // Held things with any room in reach take no shadow taps, so they share a variant with those
  // drawn when there is no shadow map.
  const bool isHeldIndoors = batch.reach.isHeld && batch.reach.rooms != 0;
  return {.skin = material && material->picture ? Skin::picture
                  : isPatterned                 ? Skin::patterned
                                                : Skin::plain,
          .shadowTaps = lighting.shadows && !isHeldIndoors ? CurrentQuality().shadowTaps : 0};
}

void Surfaces::BeginPass(const Lighting& lighting) {
  // The first pass is number 1, so a new shader, which starts at 0, never passes for one that
  // already has its uniforms.
  ++pass;
  patterns.Bind(kPatternUnit, CurrentQuality().blendsMipmaps);
  if (lighting.shadows) lighting.shadows->Bind(kShadowUnit);
}

void Surfaces::Use(const DrawList::Batch& batch, const View& view, const Lighting& lighting) {
  const Variant variant = VariantFor(batch, lighting);
  // Compiles only when the variant is not in the map yet. Nodes of a std::map stay where they are,
  // so the reference holds when later variants are added.
  Shader& shader = shaders.try_emplace(variant, variant).first->second;
  const gl::Program& program = shader.program;
  program.Use();
  // Stores the current number and compares the old one. In pass 3, a shader last used in pass 1
  // gets its view and light at its first batch; at its second, 3 equals 3 and they are skipped.
  if (std::exchange(shader.pass, pass) != pass) {
    view.SetUniforms(program);
    SetLight(program, lighting);
  }
  // The reach differs from batch to batch, so this cannot wait for a new pass.
  lighting.SetUniforms(program, batch.reach);

  const Material* material = batch.look->material;
  program.Set("uMaterial", material ? Vec2(1, Clamp01(material->glow)) : Vec2(0));
  if (!material) return;
  program.Set("uMaterialColor", material->color);
  if (material->picture) material->picture->Bind(kPictureUnit);
}

void Surfaces::DrawSolid(SurfaceLists& lists, const View& view, const Lighting& lighting) {
  BeginPass(lighting);
  // Near surfaces fill the depth buffer first, so hidden pixels behind them can be rejected before
  // they are shaded.
  for (const DrawList::Batch& batch : lists.solid.Merge(DrawList::Order::nearestFirst)) {
    Use(batch, view, lighting);
    lists.solid.Draw(batch, DrawList::Part::solid, view.target.Up());
  }
}

void Surfaces::DrawTranslucent(SurfaceLists& lists, const View& view, const Lighting& lighting) {
  BeginPass(lighting);
  gl::EnableBlending();
  DrawList& list = lists.translucent;
  for (const DrawList::Batch& batch : list.Merge(DrawList::Order::farthestFirst)) {
    Use(batch, view, lighting);
    const bool isWhole = IsTranslucent(*batch.look);
    if (isWhole && !batch.look->material->picture) {
      // Its depth goes first, so that a ghost shows its outside alone.
      glDepthMask(GL_TRUE);
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      // The depth test is GL_LEQUAL, set in View::Begin, so the colour draw below still passes
      // where its depth equals what this one wrote. GL_LESS would reject it.
      list.Draw(batch, DrawList::Part::whole, view.target.Up());
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    glDepthMask(GL_FALSE);
    list.Draw(batch, isWhole ? DrawList::Part::whole : DrawList::Part::transparent, view.target.Up());
  }
  // glClear obeys the depth mask, so with writes left off the next View::Begin could not clear the
  // depth buffer.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine
