#include "engine/render/scenery.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/draw_list.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr double kSecondsToRest = 4;

}  // namespace

void Scenery::Add(MeshRenderer& renderer) {
  renderer.slot = drawables.size();
  drawables.push_back({.renderer = &renderer});
}

void Scenery::Remove(MeshRenderer& renderer) {
  Drawable& leaving = drawables[renderer.slot];
  if (leaving.movedAt < 0) Disturb(leaving);
  leaving = drawables.back();
  leaving.renderer->slot = renderer.slot;
  drawables.pop_back();
}

void Scenery::Prepare(const Object& tree) {
  tree.ForEachBelow<MeshRenderer>([&](const MeshRenderer& renderer) {
    if (!renderer.GetMesh().buffers) waiting.push_back(renderer.SharedMesh());
  });
}

void Scenery::Refresh() {
  for (const std::shared_ptr<const Mesh>& mesh : waiting) MeshBuffers::Ready(*mesh);
  waiting.clear();
  const double now = Time::Instance->RealNow();
  for (Drawable& drawable : drawables) {
    if (drawable.isStale) {
      const bool isNew = drawable.radius == 0;
      if (drawable.movedAt < 0) Disturb(drawable);
      const Bounds bounds = drawable.renderer->WorldBounds();
      drawable.center = bounds.Center();
      drawable.extent = glm::max(bounds.Size() * 0.5f, 0.0f);
      drawable.radius = glm::length(drawable.extent);
      drawable.layer = drawable.renderer->object.GetLayer();
      drawable.isStale = false;
      drawable.movedAt = isNew ? -1 : now;
      if (isNew) {
        Disturb(drawable);
        MeshBuffers::Ready(drawable.renderer->GetMesh());
      }
    } else if (drawable.movedAt >= 0 && now - drawable.movedAt > kSecondsToRest) {
      drawable.movedAt = -1;
      Disturb(drawable);
    }
  }
}

void Scenery::Disturb(const Drawable& drawable) {
  if (drawable.radius == 0 || !drawable.renderer->castsShadow) return;
  disturbed.Include({drawable.center - drawable.extent, drawable.center + drawable.extent});
}

}  // namespace engine
