#include "engine/render/passes/sight.h"

#include "engine/render/camera.h"
#include "engine/render/passes/frustum.h"
#include "engine/render/passes/quality.h"

namespace engine {
namespace {

constexpr float kDetailRange = 30;
constexpr float kContactShadeRange = 30;
/// A screen is being read once its radius is this much of half of the view's height.
constexpr float kReadingSize = 0.9f;
/// A simpler mesh is drawn where it strays from the full one by no more than this many pixels.
constexpr float kStrayPixels = 1.5f;

/// Half of the height that a camera sees at some distance.
struct Spread {
  explicit Spread(const Camera& camera)
      : fixed(camera.orthographicHeight * 0.5f),
        growth(fixed > 0 ? 0 : glm::tan(glm::radians(camera.fieldOfView * 0.5f))) {}
  float At(float distance) const { return fixed + growth * distance; }

  float fixed;
  float growth;
};

bool IsNearEnough(const Drawable& drawable, float distance, const Spread& spread,
                  const QualityLevel& quality) {
  const MeshRenderer& renderer = *drawable.renderer;
  if (renderer.isDetail) {
    const float range = renderer.range > 0 ? renderer.range : kDetailRange;
    return distance < range * quality.detailReach * Display::Instance->detailReach;
  }
  if (renderer.range > 0) return distance <= renderer.range;
  return drawable.radius >= spread.At(distance) * quality.smallestSeen;
}

}  // namespace

void Sight::Gather(const Scenery& scenery, const Camera& camera, const Lighting& lighting) {
  world.Clear();
  overlay.Clear();
  shaded.clear();
  facesScreen = false;

  const QualityLevel& quality = CurrentQuality();
  const Frustum frustum(camera.ProjectionMatrix() * camera.ViewMatrix());
  const Spread spread(camera);
  const Vec3 eye = camera.object.Position();
  const LayerMask layers{camera.layers.bits | camera.overlayLayers.bits};
  for (const Drawable& drawable : scenery.drawables) {
    if (!layers.Has(drawable.layer) || !frustum.Touches(drawable.center, drawable.extent)) continue;
    const float distance = DistanceToBox(eye, drawable.center, drawable.extent);
    if (!IsNearEnough(drawable, distance, spread, quality)) continue;
    const bool mayBeHidden = distance > quality.indoorReach && camera.orthographicHeight <= 0;
    if (mayBeHidden && lighting.DistanceToRoomOf(drawable.center, drawable.extent) > quality.indoorReach)
      continue;
    Add(drawable, distance, camera, lighting);
  }
}

void Sight::Add(const Drawable& drawable, float distance, const Camera& camera, const Lighting& lighting) {
  const MeshRenderer& renderer = *drawable.renderer;
  DrawItem item = DrawItem::Of(renderer);
  const float metresPerPixel = Spread(camera).At(distance) * 2 / static_cast<float>(camera.PictureSize().y);
  item.mesh = &item.mesh->Within(metresPerPixel * kStrayPixels);
  if (item.material && item.material->picture) {
    if (item.material->picture == camera.target) return;
    // It may be drawn at its first use, which must not happen in the middle of this view.
    item.material->picture->Bind();
    facesScreen |= item.material->IsScreen() && drawable.radius > Spread(camera).At(distance) * kReadingSize;
  }
  // Small things go first and the ground last, since they are likelier to cover than to be covered. A screen
  // goes before the case around it, which it hides from whoever reads it.
  item.distance = distance + drawable.radius * 0.5f - glm::min(drawable.extent.y, 2.0f);
  if (item.material && item.material->IsScreen()) item.distance -= drawable.radius;

  if (camera.overlayLayers.Has(drawable.layer)) {
    item.reach = lighting.ReachOfHeld(drawable.center, drawable.extent);
    return overlay.Add(item);
  }
  item.reach = lighting.ReachOf(drawable.center, drawable.extent);
  world.Add(item);
  if (renderer.contactShade && !item.material && distance < kContactShadeRange) shaded.push_back(&renderer);
}

}  // namespace engine
