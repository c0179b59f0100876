/*
 * Turns a blueprint tree into live objects, or walks it without making objects to list its visible
 * meshes and their bounds. `BuildOnto` makes the whole tree first, putting each component on a
 * waiting list, and adds the components only when every object stands. An object that copies a
 * model gets the model's parts first and its own after them, on the same object.
 */
#include "engine/model/blueprint.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_kinds.h"

namespace engine {
namespace {

using Drawing = Blueprint::Drawing;
using WaitingComponents = std::vector<std::pair<Object*, const DataNode*>>;

// Each setting is chosen by itself, and the first wins where it is set. A range of 40 over a range
// of 80 with no shadow gives 40 with no shadow.
Drawing Over(const Drawing& first, const Drawing& second) {
  return {first.range ? first.range : second.range,
          first.castsShadow ? first.castsShadow : second.castsShadow,
          first.isDetail ? first.isDetail : second.isDetail};
}

void AddRenderers(const Blueprint& blueprint, Object& object, const Drawing& drawing, bool hasContactShade) {
  for (const auto& mesh : blueprint.meshes) {
    auto& renderer = object.Add<MeshRenderer>(mesh);
    renderer.range = drawing.range.value_or(0);
    renderer.castsShadow = drawing.castsShadow.value_or(true);
    renderer.isDetail = drawing.isDetail.value_or(false);
    renderer.contactShade = hasContactShade;
  }
}

void Build(const Blueprint& blueprint, Object& object, const Drawing& drawing, bool hasContactShade,
           WaitingComponents& waiting) {
  // A copy's settings win over its model's, while further down a child's own win over those from
  // above.
  if (const auto& model = blueprint.model)
    Build(*model, object, Over(drawing, model->drawing), hasContactShade || model->hasContactShade, waiting);
  // An empty tag, like an absent layer, keeps what the model has just set.
  if (!blueprint.tag.empty()) object.tag = blueprint.tag;
  if (blueprint.layer) object.SetLayer(*blueprint.layer);
  // With a model, the contact shade has already gone to the model's meshes, so those added on top
  // go without.
  AddRenderers(blueprint, object, drawing, hasContactShade && !blueprint.model);
  if (blueprint.solids) object.Add<Collider>(blueprint.solids);
  if (blueprint.triggers) object.Add<Collider>(blueprint.triggers, Collider::Kind::trigger);

  for (const Blueprint& part : blueprint.children) {
    Object& child = object.AddChild(part.name, !part.isHidden);
    child.SetLocalPose(part.pose);
    child.SetLocalScale(part.scale);
    Build(part, child, Over(part.drawing, drawing), part.hasContactShade, waiting);
  }
  // After the children's, so that a component finds those below it as it is made.
  for (const DataNode& component : blueprint.components) waiting.emplace_back(&object, &component);
}

// The model shares its copy's matrix, being the same object. A hidden child drops its whole
// branch, though `Build` still makes it, switched off.
void Collect(const Blueprint& blueprint, const Mat4& matrix, std::vector<PlacedMesh>& into) {
  if (blueprint.model) Collect(*blueprint.model, matrix, into);
  for (const auto& mesh : blueprint.meshes) into.push_back({mesh, matrix});
  for (const Blueprint& child : blueprint.children) {
    if (!child.isHidden)
      Collect(child, matrix * ComposeMatrix(child.pose.position, child.pose.rotation, child.scale), into);
  }
}

}  // namespace

void Blueprint::BuildOnto(Object& object) const {
  WaitingComponents waiting;
  Build(*this, object, drawing, hasContactShade, waiting);
  for (const auto& [owner, component] : waiting) ComponentKinds::Instance->AddTo(*owner, *component);
}

std::vector<PlacedMesh> Blueprint::ShownMeshes(const Mat4& placement) const {
  std::vector<PlacedMesh> shown;
  Collect(*this, placement, shown);
  return shown;
}

Bounds Blueprint::GetBounds() const {
  Bounds bounds;
  for (const auto& [mesh, matrix] : ShownMeshes()) bounds.Include(mesh->bounds.Transformed(matrix));
  return bounds;
}

}  // namespace engine
