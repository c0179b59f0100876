#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/scene/world.h"

namespace engine {

// Children go first and components last to first, so that a world outlives all that is in it.
Object::~Object() {
  while (!children.empty()) children.pop_back();
  while (!components.empty()) components.pop_back();
}

Object& Object::AddChild(std::string childName, bool isActive) {
  Object& child = *children.emplace_back(std::make_unique<Object>(std::move(childName)));
  child.parent = this;
  child.active = isActive;
  child.activeInTree = isActive && activeInTree;
  return child;
}

void Object::SetParent(Object& newParent) {
  Reparent(newParent, {newParent.ToLocal(Position()), glm::inverse(newParent.Rotation()) * Rotation()});
}

void Object::AttachTo(Object& newParent) { Reparent(newParent, {}); }

void Object::Reparent(Object& newParent, const Pose& localPose) {
  if (newParent.IsWithin(*this)) Panic(fmt::format("{} cannot be put within itself", Path()));

  // Components join their world's systems when they are shown, so a change of world hides them for a moment.
  const bool changesWorld = active && parent->GetAbove<World>() != newParent.GetAbove<World>();
  if (changesWorld) SetActive(false);

  localScale = Scale() / newParent.Scale();
  localPosition = localPose.position;
  localRotation = localPose.rotation;
  parent->CountEveryMoveHearers(-everyMoveHearers);
  newParent.children.push_back(Detach());
  parent = &newParent;
  parent->CountEveryMoveHearers(everyMoveHearers);
  Moved();
  RefreshActive();
  Rearranged();
  if (changesWorld) SetActive(true);
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void Object::SetSiblingIndex(std::size_t index) {
  auto& siblings = parent->children;
  index = std::min(index, siblings.size() - 1);
  if (siblings[index].get() == this) return;
  std::unique_ptr<Object> self = Detach();
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  Rearranged();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

Object* Object::TryFind(std::string_view path) {
  if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
    Object* outer = TryFind(path.substr(0, slash));
    return outer ? outer->TryFind(path.substr(slash + 1)) : nullptr;
  }
  if (name == path) return this;
  for (const auto& child : children) {
    if (Object* found = child->TryFind(path)) return found;
  }
  return nullptr;
}

void Object::FailToFind(std::string_view what) const {
  throw DataError(fmt::format("{} has no '{}'", Path(), what));
}

void Object::Destroy() {
  if (!parent) Panic(fmt::format("the root {} cannot be destroyed", name));
  if (!std::exchange(doomed, true)) Stage::Instance->DestroyAtEndOfFrame(*this);
}

void Object::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

void Object::ExpireTree() {
  Expire();
  for (const auto& component : components) component->Expire();
  for (const auto& child : children) child->ExpireTree();
}

void Object::SetActive(bool value) {
  if (std::exchange(active, value) != value) RefreshActive();
}

namespace {

/// The components that a change of state reaches, in a list that is kept for the next change, since panels
/// are shown and hidden in the middle of frames. A component that hears of the change may show or hide
/// something else, which takes the next list.
class ChangedComponents {
 public:
  ChangedComponents() {
    if (depth == lists.size()) lists.push_back(std::make_unique<std::vector<Component*>>());
    list = lists[depth++].get();
    list->clear();
  }
  ~ChangedComponents() { --depth; }
  ChangedComponents(const ChangedComponents&) = delete;
  ChangedComponents& operator=(const ChangedComponents&) = delete;

  std::vector<Component*>& operator*() { return *list; }

 private:
  static inline std::vector<std::unique_ptr<std::vector<Component*>>> lists;
  static inline std::size_t depth = 0;
  std::vector<Component*>* list;
};

}  // namespace

// The whole tree takes its new state before any component hears of it, since each may change it again.
void Object::RefreshActive() {
  ChangedComponents gathered;
  std::vector<Component*>& changed = *gathered;
  CollectChanged(changed);
  if (!activeInTree) std::ranges::reverse(changed);
  for (Component* component : changed) component->CreateIfActive();
  for (Component* component : changed) component->RefreshShown();
}

void Object::CollectChanged(std::vector<Component*>& changed) {
  const bool isActive = active && (!parent || parent->activeInTree);
  if (std::exchange(activeInTree, isActive) == isActive) return;
  if (!isActive) ++timesHidden;
  for (const auto& component : components) changed.push_back(component.get());
  for (const auto& child : children) child->CollectChanged(changed);
}

Layer Object::GetLayer() const { return ownLayer ? *ownLayer : parent ? parent->GetLayer() : Layer{}; }

void Object::SetLayer(Layer value) {
  if (std::exchange(ownLayer, value) != value) Rearranged();
}

void Object::Adopt(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  added.CreateIfActive();
  added.RefreshShown();
}

void Object::SetLocalPose(const Pose& pose) {
  if (pose.position == localPosition && pose.rotation == localRotation) return;
  localPosition = pose.position;
  localRotation = pose.rotation;
  Moved();
}

void Object::SetLocalScale(Vec3 value) {
  if (std::exchange(localScale, value) != value) Moved();
}

Quat Object::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

Vec3 Object::Scale() const { return parent ? parent->Scale() * localScale : localScale; }

const Mat4& Object::Matrix() const {
  if (std::exchange(matrixIsStale, false)) {
    matrix = ComposeMatrix(localPosition, localRotation, localScale);
    if (parent) matrix = parent->Matrix() * matrix;
  }
  return matrix;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const { return glm::inverse(Matrix()) * Vec4(worldPoint, 1); }

void Object::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->ToLocal(value) : value); }

void Object::SetRotation(Quat value) {
  SetLocalRotation(parent ? glm::normalize(glm::inverse(parent->Rotation()) * value) : value);
}

void Object::SetPose(const Pose& pose) {
  if (!parent) return SetLocalPose(pose);
  SetLocalPose(
      {parent->ToLocal(pose.position), glm::normalize(glm::inverse(parent->Rotation()) * pose.rotation)});
}

// A world pose that is stale is stale all the way down, since reading one works out those above it first.
// So below an object whose place is unread since it last moved, all were told of that move, and only those
// that hear of every move need telling again.
void Object::Moved() {
  matrixIsStale = true;
  for (const auto& child : children) {
    if (!child->matrixIsStale || child->everyMoveHearers > 0) child->Moved();
  }
  for (const auto& component : components) {
    if (component->shown) component->OnMoved();
  }
}

void Object::CountEveryMoveHearers(int change) {
  for (Object* above = this; above; above = above->parent) above->everyMoveHearers += change;
}

void Object::Rearranged() {
  if (!activeInTree) return;
  for (const auto& component : components) {
    if (component->shown) component->OnRearranged();
  }
  for (const auto& child : children) child->Rearranged();
}

}  // namespace engine
