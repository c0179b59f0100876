#include "engine/render/passes/sun_shadows.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/gl/state.h"
#include "engine/render/passes/frustum.h"

namespace engine {
namespace {

constexpr float kSlack = 4;  // how far the camera may stray from the map's middle
/// From here on a new map is drawn beside the one in use, which still serves.
constexpr float kStrayToAim = 3;
/// About as many triangles as the map ahead draws in a frame, unless that would take too many frames.
constexpr int kTrianglesInShare = 3500;
constexpr float kSunStep = 0.0035f;  // in radians
/// The sun takes many frames for a step. Past this it has leapt, as after sleep, and the map in use is wrong.
constexpr float kSunLeap = kSunStep * 3;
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

bool IsResting(const Drawable& drawable) { return drawable.movedAt < 0; }

/// The simplest shape that the map can tell apart from the thing's own.
const Mesh& CasterMesh(const Drawable& drawable, const QualityLevel& quality) {
  return drawable.renderer->GetMesh().Within(quality.shadowReach * 2 /
                                             static_cast<float>(quality.shadowSize));
}

int TrianglesOf(const Drawable& drawable, const QualityLevel& quality) {
  return static_cast<int>(CasterMesh(drawable, quality).solid.size() / 3);
}

void Add(DrawList& list, const Drawable& drawable, const QualityLevel& quality) {
  list.Add({.mesh = &CasterMesh(drawable, quality), .matrix = &drawable.renderer->object.Matrix()});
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

bool IsShutAway(const Drawable& drawable, const Lighting& lighting) {
  return lighting.DistanceToRoomOf(drawable.center, drawable.extent) > kSlack * 1.5f;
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

SunShadows::Aim::Aim(Vec3 focus, Vec3 toSun, const QualityLevel& quality) : focus(focus), toSun(toSun) {
  // The map moves by whole texels, so that edges do not crawl as the camera does.
  const float reach = quality.shadowReach;
  const float texel = 2 * reach / static_cast<float>(quality.shadowSize);
  const Quat toLight = glm::conjugate(LookRotation(-toSun));
  const Vec3 middle = glm::round(toLight * focus / texel) * texel;
  worldToClip =
      glm::ortho(-reach, reach, -reach, reach, -kHalfDepth, kHalfDepth) * ComposeMatrix(-middle, toLight);
  worldToMap = ComposeMatrix(Vec3(0.5f), Quat(), Vec3(0.5f)) * worldToClip;
}

SunShadows::Patch SunShadows::Aim::PatchOf(const Bounds& box, int size) const {
  const Bounds mapped = box.Transformed(worldToMap);
  if (mapped.max.z < 0 || mapped.min.z > 1) return {};
  const auto texels = static_cast<float>(size);
  return {glm::clamp(Vec2(mapped.min) * texels - 1.0f, 0.0f, texels),
          glm::clamp(Vec2(mapped.max) * texels + 2.0f, 0.0f, texels)};
}

bool SunShadows::Covers(Vec3 eye) const { return glm::distance(eye, aim.focus) <= kSlack * 2; }

template <class Wanted, class Cast>
void SunShadows::ForEachCaster(const Scenery& scenery, const Camera& camera, const Lighting& lighting,
                               const Aim& aimed, const Patch& within, Wanted wanted, Cast cast) const {
  for (const Drawable& drawable : scenery.drawables) {
    if (!wanted(drawable) || !Casts(drawable, camera, aimed.focus)) continue;
    if (!ShadowComesNear(drawable, aimed.focus, aimed.toSun, quality.shadowReach)) continue;
    if (IsShutAway(drawable, lighting)) continue;
    const Patch patch = aimed.PatchOf(BoxOf(drawable), quality.shadowSize);
    if (patch.Overlaps(within)) cast(drawable, patch);
  }
}

void SunShadows::ShareOut(const Scenery& scenery, const Camera& camera, const Lighting& lighting) {
  shares.clear();
  int total = 0;
  // Each share's index holds its triangles until the total is known.
  ForEachCaster(scenery, camera, lighting, nextAim, Whole(), IsResting, [&](const Drawable& drawable, Patch) {
    const int triangles = TrianglesOf(drawable, quality);
    shares.push_back({drawable.renderer, triangles});
    total += triangles;
  });
  sharesAhead = std::clamp((total + kTrianglesInShare - 1) / kTrianglesInShare, 1, kMostShares);
  sharesDrawn = 0;
  int before = 0;
  for (Share& share : shares) {
    const int triangles = std::exchange(share.index, 0);
    if (total > 0) {
      share.index = static_cast<int>((before + triangles / 2) * std::int64_t{sharesAhead} / total);
    }
    before += triangles;
  }
  std::ranges::sort(shares, {}, &Share::renderer);
}

int SunShadows::ShareOf(const MeshRenderer& renderer) const {
  const auto found = std::ranges::lower_bound(shares, &renderer, {}, &Share::renderer);
  return found != shares.end() && found->renderer == &renderer ? found->index : -1;
}

void SunShadows::Update(Scenery& scenery, const Camera& camera, const Lighting& lighting,
                        const Silhouettes& silhouettes) {
  const auto add = [&](const Drawable& drawable, Patch) { Add(casters, drawable, quality); };
  // Depths only ever come nearer, so a share drawn twice does no harm.
  const auto redraw = [&](const Map& map, const Aim& aimed, const Patch& patch) {
    casters.Clear();
    ForEachCaster(scenery, camera, lighting, aimed, patch, IsResting, add);
    const gl::Target target = map.framebuffer.AsTarget();
    target.Bind();
    target.Scissor(patch.min, patch.max - patch.min);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(map, aimed, silhouettes);
  };

  const int size = quality.shadowSize;
  Patch stale = aim.PatchOf(scenery.disturbed, size);

  const Patch staleAhead = IsAiming() ? nextAim.PatchOf(scenery.disturbed, size) : Patch{};
  scenery.disturbed = {};

  const Vec3 eye = camera.object.Position();
  const Vec3 toSun = lighting.atmosphere.toKeyLight;
  const float sunMoved = glm::distance(toSun, aim.toSun);
  if (!isAimed || glm::distance(eye, aim.focus) > kSlack || sunMoved > kSunLeap) {
    if (!isAimed) shares.reserve(scenery.drawables.size());
    isAimed = true;
    aim = Aim(eye, toSun, quality);
    sharesAhead = sharesDrawn = 0;
    stale = Whole();
  } else if (!IsAiming() && (sunMoved > kSunStep || glm::distance(eye, aim.focus) > kStrayToAim)) {
    nextAim = Aim(eye, toSun, quality);
    ShareOut(scenery, camera, lighting);
    ahead->framebuffer.AsTarget().Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  if (!stale.IsEmpty()) redraw(*resting, aim, stale);
  if (IsAiming()) {
    if (!staleAhead.IsEmpty()) redraw(*ahead, nextAim, staleAhead);
    casters.Clear();
    ForEachCaster(scenery, camera, lighting, nextAim, Whole(), IsResting,
                  [&](const Drawable& drawable, Patch) {
                    if (ShareOf(*drawable.renderer) == sharesDrawn) Add(casters, drawable, quality);
                  });
    DrawCasters(*ahead, nextAim, silhouettes);
    if (++sharesDrawn == sharesAhead) {
      std::swap(resting, ahead);
      aim = nextAim;
      stale = Whole();
    }
  }
  RestoreLive(stale);
  RestoreLive(moving);

  const Frustum frustum(camera.ProjectionMatrix() * camera.ViewMatrix());
  const auto isMoving = [&](const Drawable& drawable) {
    return drawable.movedAt >= 0 && frustum.Touches(drawable.center, drawable.extent + kMovingShadowLength);
  };
  casters.Clear();
  moving = {};
  ForEachCaster(scenery, camera, lighting, aim, Whole(), isMoving,
                [&](const Drawable& drawable, Patch patch) {
                  moving.Include(patch);
                  Add(casters, drawable, quality);
                });
  if (!moving.IsEmpty()) DrawCasters(live, aim, silhouettes);
}

void SunShadows::DrawCasters(const Map& map, const Aim& aimed, const Silhouettes& silhouettes) {
  map.framebuffer.AsTarget().Bind();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(0.8f, 2);
  silhouettes.DrawDepth(casters, aimed.worldToClip);
  glDisable(GL_POLYGON_OFFSET_FILL);
  gl::ResetState();
}

void SunShadows::RestoreLive(const Patch& patch) const {
  if (patch.IsEmpty()) return;
  live.framebuffer.AsTarget().Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resting->framebuffer.AsTarget().framebuffer);
  const auto [min, max] = patch;
  glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void SunShadows::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, live.depths);
}

void SunShadows::SetUniforms(const gl::Program& program) const {
  const float texel = 1 / static_cast<float>(quality.shadowSize);
  program.Set("uWorldToShadow", aim.worldToMap);
  program.Set("uShadow", Vec3(texel, texel * 2 * quality.shadowReach, quality.shadowReach - kSlack));
}

}  // namespace engine
