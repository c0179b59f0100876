#include "engine/ui/surface.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A texture is somewhat finer than the screen, since its texels never line up with the pixels.
constexpr float kSharpening = 1.2f;
constexpr float kScaleStep = 0.25f;
constexpr float kLargestTexture = 2560;
/// From across the room nobody reads it, so it follows its changes only this often.
constexpr float kDistantSeconds = 0.25f;
/// Nearer than this, a camera is taken to be at this distance.
constexpr float kNearest = 0.05f;

/// A point of the unit square, from its top left corner as the reader sees it.
Vec3 OnGlass(Vec2 share) { return {0.5f - share.x, 0.5f - share.y, 0}; }

MeshRenderer& AddGlass(Object& object) {
  auto mesh = std::make_shared<Mesh>();
  for (const Vec2& corner : kCorners) {
    mesh->vertices.push_back(
        {.position = OnGlass(corner), .normal = kForward, .uv = corner, .color = {255, 255, 255, 255}});
    mesh->bounds.Include(OnGlass(corner));
  }
  mesh->solid = {0, 1, 2, 0, 2, 3};
  auto& glass = object.AddChild("Glass").Add<MeshRenderer>(std::move(mesh));
  glass.material = Material{.color = kBlack, .glow = 1};
  glass.castsShadow = false;
  return glass;
}

}  // namespace

Surface::Surface(Object& object, Vec2 units, Vec2 metres)
    : Canvas(object), units(units), glass(AddGlass(object)) {
  style.clips = style.blocks = true;
  SetMetres(metres);
}

Surface::Surface(Object& object, const DataNode& node)
    : Surface(object, node.Get("units", kLeastUnits), node.Get<Vec2>("size")) {
  touchable = node.Get("touchable", false);
}

void Surface::SetMetres(Vec2 value) { glass.object.SetLocalScale({value, 1}); }

std::optional<Vec2> Surface::ToPixel(Vec2 point) const {
  const Camera* camera = Camera::OnScreen();
  return camera ? camera->Project(glass.object.ToWorld(OnGlass(point / units))) : std::nullopt;
}

std::optional<Vec2> Surface::FromPixel(Vec2 pixel) const {
  const Camera* camera = Camera::OnScreen();
  if (!camera) return std::nullopt;
  const Ray ray = camera->RayThrough(pixel);
  const Vec3 from = glass.object.ToLocal(ray.origin);
  const Vec3 along = glass.object.ToLocal(ray.At(1)) - from;
  if (from.z <= 0 || along.z >= 0) return std::nullopt;
  return (0.5f - Vec2(from - along * (from.z / along.z))) * units;
}

Element* Surface::ElementAt(Vec2 pixel) { return touchable ? Canvas::ElementAt(pixel) : nullptr; }

std::optional<float> Surface::SeenScale() const {
  const Camera* camera = Camera::OnScreen();
  if (!camera || object.ToLocal(camera->object.Position()).z <= 0) return std::nullopt;
  Bounds seen;
  int cornersAhead = 0;
  for (const Vec2& corner : kCorners) {
    if (const auto pixel = ToPixel(corner * units)) ++cornersAhead, seen.Include(Vec3(*pixel, 0));
  }
  if (cornersAhead == 0) return std::nullopt;
  if (cornersAhead < 4) return ScreenScale();
  const Vec2 window(Display::Instance->size);
  if (seen.max.x < 0 || seen.max.y < 0 || seen.min.x > window.x || seen.min.y > window.y) return std::nullopt;
  return std::max(seen.Size().x / units.x, seen.Size().y / units.y);
}

std::optional<float> Surface::LikelyScale() const {
  const Camera* camera = Camera::OnScreen();
  if (!camera) return std::nullopt;
  const Vec2 window(Display::Instance->size);
  const Vec2 metres(glass.object.Scale());
  if (camera->orthographicHeight > 0) {
    const float perMetre = window.y / camera->orthographicHeight;
    return std::max(metres.x / units.x, metres.y / units.y) * perMetre;
  }
  const Mat4 projection = camera->ProjectionMatrix();
  const Vec2 focal(projection[0][0], projection[1][1]);
  // In a corner of the view it is nearer in depth than in distance, and so shows larger.
  const float toCorner = std::sqrt(1 + 1 / (focal.x * focal.x) + 1 / (focal.y * focal.y));
  const float distance = std::max(glm::distance(camera->object.Position(), object.Position()), kNearest);
  const Vec2 perMetre = focal * window * 0.5f * toCorner / distance;
  return std::max(metres.x * perMetre.x / units.x, metres.y * perMetre.y / units.y);
}

void Surface::Refresh(Painter& painter) {
  std::optional<float> seen = SeenScale();
  if (!seen && !picture) seen = LikelyScale();
  if (!seen) return;
  const float wanted = std::min(*seen * kSharpening, kLargestTexture / std::max(units.x, units.y));
  // It waits before it gets coarser, till it is twice as fine as it need be, so that a swaying view or a
  // pet walking about does not make texture after texture.
  const float coarserBelow = std::min(paintedScale - 1.5f * kScaleStep, paintedScale / 2);
  const bool rescales = wanted > paintedScale || wanted < coarserBelow;
  const double now = Time::Instance->RealNow();
  const bool isDue = paintedScale > kScaleStep || now >= paintedAt + kDistantSeconds;
  if (!rescales && !(hasChanged && isDue)) return;

  if (rescales) {
    paintedScale = std::ceil(wanted / kScaleStep) * kScaleStep;
    picture = std::make_shared<Texture>(glm::ivec2(units * paintedScale));
    glass.material = Material{.glow = 1, .picture = picture};
  }
  paintedAt = now;
  painter.Begin(*picture, paintedScale, kBlack);
  PaintAll(painter);
  painter.End();
}

}  // namespace engine
