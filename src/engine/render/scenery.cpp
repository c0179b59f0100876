/*
 * Keeps track of what is shown in a world and which of it is at rest. Renderers join and leave
 * through Add and Remove, and Refresh brings stale entries up to date before a camera looks.
 * Changes among resting shadow casters widen the disturbed box, which tells the sun's shadows
 * where they are out of date.
 */
#include "engine/render/scenery.h"

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/draw_list.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr double kSecondsToRest = 4;

std::vector<std::weak_ptr<const Mesh>> meshesToReady;
std::size_t meshesToReadyAfterPruning = 0;

}  // namespace

// Without drawing, as in a test, the list would only grow: what has gone since is dropped now and then.
void Scenery::ReadyLater(const std::shared_ptr<const Mesh>& mesh) {
  // The first pruning comes at 1024 entries. If 600 survive it, the next comes at 2224, so the
  // cost of pruning stays small for each mesh added.
  if (meshesToReady.size() >= 2 * meshesToReadyAfterPruning + 1024) {
    std::erase_if(meshesToReady, [](const std::weak_ptr<const Mesh>& waiting) { return waiting.expired(); });
    meshesToReadyAfterPruning = meshesToReady.size();
  }
  meshesToReady.push_back(mesh);
}

void Scenery::Add(MeshRenderer& renderer) {
  renderer.slot = drawables.size();
  drawables.push_back({.renderer = &renderer});
}

// Fills the gap with the last entry and corrects that renderer's slot, which avoids shifting the
// rest but changes their order. Disturb must come first, while the leaving box is still there.
void Scenery::Remove(MeshRenderer& renderer) {
  Drawable& leaving = drawables[renderer.slot];
  if (leaving.movedAt < 0) Disturb(leaving);
  leaving = drawables.back();
  leaving.renderer->slot = renderer.slot;
  drawables.pop_back();
}

void Scenery::Refresh() {
  for (const std::weak_ptr<const Mesh>& waiting : meshesToReady) {
    if (const auto mesh = waiting.lock()) MeshBuffers::Ready(*mesh);
  }
  meshesToReady.clear();
  meshesToReadyAfterPruning = 0;
  lights.reserve(Light::made);
  rooms.reserve(Room::made);
  suns.reserve(Sun::made);
  outlines.reserve(Outline::made);
  const double now = Time::Instance->RealNow();
  for (Drawable& drawable : drawables) {
    if (drawable.isStale) {
      // A radius of 0 means that the box has never been worked out.
      const bool isNew = drawable.radius == 0;
      // Marks the old box before it is overwritten, since a resting thing is leaving that place.
      if (drawable.movedAt < 0) Disturb(drawable);
      const Bounds bounds = drawable.renderer->WorldBounds();
      drawable.center = bounds.Center();
      drawable.extent = glm::max(bounds.Size() * 0.5f, 0.0f);
      drawable.radius = glm::length(drawable.extent);
      drawable.layer = drawable.renderer->object.GetLayer();
      drawable.isStale = false;
      // A new thing counts as at rest at once. One that moved must stay still for kSecondsToRest,
      // and each further move starts the wait again; then its new box is disturbed too.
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
