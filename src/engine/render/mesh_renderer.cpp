/*
 * Ties a renderer to its world's scenery while it is shown; a move only marks its entry there as
 * stale. The free functions visit the renderers in an object's tree.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace engine {

MeshRenderer::MeshRenderer(Object& object, std::shared_ptr<const Mesh> mesh)
    : Component(object), mesh(std::move(mesh)) {
  // `this->mesh`, because the parameter of the same name has been moved from and is empty.
  Scenery::ReadyLater(this->mesh);
  HearMovesUntilPlaceIsRead();  // as the scenery does, the next time it is drawn
}

Animated::Setter MeshRenderer::AnimatedProperty(std::string_view name) {
  if (name != "glow") return {};
  return [this](Vec4 value) { glow = value.x; };
}

void MeshRenderer::OnShow() {
  scenery = &Scenery::Of(object);
  scenery->Add(*this);
}

void MeshRenderer::OnHide() { scenery->Remove(*this); }

void MeshRenderer::OnMoved() { scenery->drawables[slot].isStale = true; }

void MeshRenderer::OnRearranged() { OnMoved(); }

std::optional<float> DrawnRange(const Object& object, Vec3 place) {
  std::optional<float> range = 0;
  object.ForEachBelow<MeshRenderer>([&](const MeshRenderer& renderer) {
    // One renderer without a limit settles the answer: the range stays empty and the rest are
    // passed over.
    if (renderer.range <= 0) range.reset();
    if (!range) return;
    const Bounds box = renderer.WorldBounds();
    // The distance to the box's farthest corner. From the origin, a box from (-1, 0, -1) to (3, 2,
    // 1) gives the length of (3, 2, 1), about 3.7, so a range of 20 becomes 23.7.
    const float reach = glm::length(glm::max(glm::abs(box.min - place), glm::abs(box.max - place)));
    range = std::max(*range, renderer.range + reach);
  });
  return range;
}

void SetMaterial(Object& object, const std::optional<Material>& material) {
  object.ForEachBelow<MeshRenderer>([&](MeshRenderer& renderer) { renderer.material = material; });
}

Outline::Outline(Object& object) : SceneryMember(object) { SetEnabled(false); }

}  // namespace engine
