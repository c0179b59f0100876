#include "engine/render/passes/sun_shadows.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/state.h"
#include "engine/render/passes/frustum.h"

namespace engine {
namespace {

constexpr float kSlack = 4;          // how far the camera may stray from the map's middle
constexpr float kSunStep = 0.0035f;  // in radians
constexpr float kHalfDepth = 150;
/// A caster's radius is at least this, and grows by that for each metre from the camera.
constexpr float kSmallestCaster = 0.05f;
constexpr float kSmallestCasterGrowth = 0.012f;
/// What has a range loses its shadow at this share of it.
constexpr float kCastingShare = 0.5f;
/// What moves farther than this outside the view throws no shadow into it that would be missed.
constexpr float kMovingShadowLength = 5;
/// The ground is taken to be no farther than this under the camera, or else at a caster's foot.
constexpr float kGroundBelow = 4;

Bounds BoxOf(const Drawable& drawable) {
  return {drawable.center - drawable.extent, drawable.center + drawable.extent};
}

bool Casts(const Drawable& drawable, const Camera& camera, Vec3 focus) {
  if (!camera.layers.Has(drawable.layer) || camera.overlayLayers.Has(drawable.layer)) return false;
  const float distance = DistanceToBox(focus, drawable.center, drawable.extent);
  if (drawable.radius < kSmallestCaster + distance * kSmallestCasterGrowth) return false;
  const MeshRenderer& renderer = *drawable.renderer;
  if (!renderer.castsShadow || renderer.isDetail || renderer.GetMesh().solid.empty()) return false;
  if (renderer.material && renderer.material->IsTranslucent()) return false;
  return renderer.range <= 0 || distance <= renderer.range * kCastingShare;
}

/// Seen from a low sun, the map holds a long strip of ground, but shadows only show within their reach.
bool ShadowComesNear(const Drawable& drawable, Vec3 focus, Vec3 toSun, float reach) {
  const Bounds box = BoxOf(drawable);
  const float drop = box.max.y - glm::min(box.min.y, focus.y - kGroundBelow);
  const Vec3 halfShadow = -toSun * (drop / glm::max(toSun.y, 0.01f) * 0.5f);
  return DistanceToBox(focus, drawable.center + halfShadow, drawable.extent + glm::abs(halfShadow)) <= reach;
}

}  // namespace

SunShadows::Map::Map(int size) : framebuffer(glm::ivec2(size)) {
  glBindTexture(GL_TEXTURE_2D, depths);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  gl::SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindTexture(GL_TEXTURE_2D, 0);
  framebuffer.AttachTexture(depths, GL_DEPTH_ATTACHMENT);
}

bool SunShadows::Patch::Overlaps(const Patch& other) const {
  return !Patch{glm::max(min, other.min), glm::min(max, other.max)}.IsEmpty();
}

void SunShadows::Patch::Include(const Patch& other) {
  if (other.IsEmpty()) return;
  *this = IsEmpty() ? other : Patch{glm::min(min, other.min), glm::max(max, other.max)};
}

bool SunShadows::Covers(Vec3 eye) const { return glm::distance(eye, focus) <= kSlack * 2; }

bool SunShadows::Aim(Vec3 eye, Vec3 newToSun) {
  const bool sunHasMoved = glm::distance(toSun, newToSun) > kSunStep;
  if (!sunHasMoved && glm::distance(eye, focus) <= kSlack) return false;
  if (sunHasMoved) toSun = newToSun;
  focus = eye;

  // The map moves by whole texels, so that edges do not crawl as the camera does.
  const float reach = quality.shadowReach;
  const float texel = 2 * reach / static_cast<float>(quality.shadowSize);
  const Quat toLight = glm::conjugate(LookRotation(-toSun));
  const Vec3 middle = glm::round(toLight * focus / texel) * texel;
  worldToClip =
      glm::ortho(-reach, reach, -reach, reach, -kHalfDepth, kHalfDepth) * ComposeMatrix(-middle, toLight);
  worldToMap = ComposeMatrix(Vec3(0.5f), Quat(), Vec3(0.5f)) * worldToClip;
  return true;
}

SunShadows::Patch SunShadows::PatchOf(const Bounds& box) const {
  const Bounds mapped = box.Transformed(worldToMap);
  if (mapped.max.z < 0 || mapped.min.z > 1) return {};
  const auto size = static_cast<float>(quality.shadowSize);
  return {glm::clamp(Vec2(mapped.min) * size - 1.0f, 0.0f, size),
          glm::clamp(Vec2(mapped.max) * size + 2.0f, 0.0f, size)};
}

template <class Wanted>
SunShadows::Patch SunShadows::ListCasters(const Scenery& scenery, const Camera& camera, Wanted wanted) {
  casters.Clear();
  Patch covered;
  for (const Drawable& drawable : scenery.drawables) {
    if (!wanted(drawable) || !Casts(drawable, camera, focus)) continue;
    if (!ShadowComesNear(drawable, focus, toSun, quality.shadowReach)) continue;
    const Patch patch = PatchOf(BoxOf(drawable));
    if (patch.IsEmpty()) continue;
    covered.Include(patch);
    casters.Add({.mesh = &drawable.renderer->GetMesh().Within(quality.shadowReach * 2 / quality.shadowSize),
                 .matrix = &drawable.renderer->object.Matrix()});
  }
  return covered;
}

void SunShadows::Update(Scenery& scenery, const Camera& camera, const Lighting& lighting,
                        const Silhouettes& silhouettes) {
  const bool isAimedAnew = Aim(camera.object.Position(), lighting.atmosphere.toKeyLight);
  const Patch stale =
      isAimedAnew ? Patch{{0, 0}, glm::ivec2(quality.shadowSize)} : PatchOf(scenery.disturbed);
  scenery.disturbed = {};
  const auto isShutAway = [&](const Drawable& drawable) {
    return lighting.DistanceToRoomOf(drawable.center, drawable.extent) > kSlack * 1.5f;
  };
  if (!stale.IsEmpty()) {
    ListCasters(scenery, camera, [&](const Drawable& drawable) {
      return drawable.movedAt < 0 && PatchOf(BoxOf(drawable)).Overlaps(stale) && !isShutAway(drawable);
    });
    resting.framebuffer.AsTarget().Bind();
    if (!isAimedAnew) resting.framebuffer.AsTarget().Scissor(stale.min, stale.max - stale.min);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(resting, silhouettes);
  }
  RestoreLive(stale);
  RestoreLive(moving);

  const Frustum frustum(camera.ProjectionMatrix() * camera.ViewMatrix());
  moving = ListCasters(scenery, camera, [&](const Drawable& drawable) {
    return drawable.movedAt >= 0 && frustum.Touches(drawable.center, drawable.extent + kMovingShadowLength) &&
           !isShutAway(drawable);
  });
  if (!moving.IsEmpty()) DrawCasters(live, silhouettes);
}

void SunShadows::DrawCasters(const Map& map, const Silhouettes& silhouettes) {
  map.framebuffer.AsTarget().Bind();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(0.8f, 2);
  silhouettes.DrawDepth(casters, worldToClip);
  glDisable(GL_POLYGON_OFFSET_FILL);
  gl::ResetState();
}

void SunShadows::RestoreLive(const Patch& patch) const {
  if (patch.IsEmpty()) return;
  live.framebuffer.AsTarget().Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resting.framebuffer.AsTarget().framebuffer);
  const auto [min, max] = patch;
  glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void SunShadows::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, live.depths);
}

void SunShadows::SetUniforms(const gl::Program& program) const {
  const float texel = 1 / static_cast<float>(quality.shadowSize);
  program.Set("uWorldToShadow", worldToMap);
  program.Set("uShadow", Vec3(texel, texel * 2 * quality.shadowReach, quality.shadowReach - kSlack));
}

}  // namespace engine
