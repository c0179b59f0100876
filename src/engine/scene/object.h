#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// A node of the scene's tree: a name, a place and some components. Its parent owns it.
class Object final : public Tracked {
 public:
  explicit Object(std::string name) : name(std::move(name)) {}
  ~Object();

  // The tree

  Object& AddChild(std::string childName, bool isActive = true);
  Object* Parent() const { return parent; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
  /// Keeps its place in the world. A move into another world hides it for a moment, which ends its routines.
  void SetParent(Object& newParent);
  /// Makes room for that many more children, so that those put in later allocate nothing.
  void ReserveChildren(std::size_t more) { children.reserve(children.size() + more); }
  /// Keeps its size in the world, and sits at the new parent's origin, facing its way.
  void AttachTo(Object& newParent);
  /// Later siblings are drawn over earlier ones.
  void SetSiblingIndex(std::size_t index);
  void MoveToFront() { SetSiblingIndex(parent->children.size() - 1); }
  /// Whether it is that object or lies below it.
  bool IsWithin(const Object& ancestor) const;
  /// The names from the root down, for messages.
  std::string Path() const;

  /// The first object of that name in this tree, itself included, active or not. "a/b" looks for b within a.
  Object* TryFind(std::string_view path);
  /// The same, or that object's component, where a miss is a mistake in the content.
  template <class T = Object>
  T& Find(std::string_view path);

  /// Removes it and all below it at the end of the frame.
  void Destroy();
  void DestroyChildren();
  /// Whether it, or an object above it, goes at the end of this frame.
  bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

  // Showing and hiding

  void SetActive(bool value);
  bool IsActive() const { return active; }
  /// Whether it and everything above it is active.
  bool IsActiveInTree() const { return activeInTree; }
  int TimesHidden() const { return timesHidden; }

  /// An object with no layer of its own is on its parent's.
  Layer GetLayer() const;
  void SetLayer(Layer value);
  void SetLayer(std::string_view layerName) { SetLayer(Layer::Named(layerName)); }

  // Components

  template <class T, class... Args>
  T& Add(Args&&... args);
  /// Its first component of that class or interface, or none.
  template <class T>
  T* Get() const;
  template <class T>
  T& Require() const;
  /// Looks at itself, then at each object above it.
  template <class T>
  T* GetAbove() const;
  /// Looks at itself, then at all below it, active or not.
  template <class T>
  T* GetBelow() const;
  /// Visits its own components of that class or interface.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const;
  /// Visits those of its whole tree, active or not, parents first.
  template <class T, class Visit>
  void ForEachBelow(Visit&& visit) const;

  // Its place, relative to its parent

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 value) { SetLocalPose({value, localRotation}); }
  void SetLocalRotation(Quat value) { SetLocalPose({localPosition, value}); }
  void SetLocalPose(const Pose& pose);
  void SetLocalScale(Vec3 value);
  /// Turns it further about its own axes, by Euler angles: a wheel's `Turn({0, 0, degreesPerSecond * dt})`.
  void Turn(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Euler(degrees))); }

  // Its place in the world

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const;
  Vec3 Scale() const;
  Pose GetPose() const { return {Position(), Rotation()}; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  const Mat4& Matrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetPose(const Pose& pose);
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

  std::string name;
  std::string tag;

 private:
  friend class Stage;
  friend class Component;

  void Adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  void Reparent(Object& newParent, const Pose& localPose);
  void RefreshActive();
  void CollectChanged(std::vector<Component*>& changed);
  void Moved();
  void CountEveryMoveHearers(int change);
  void Rearranged();
  void ExpireTree();
  [[noreturn]] void FailToFind(std::string_view what) const;

  // What a move looks at of each object it passes lies together, as a move touches many objects.
  Object* parent = nullptr;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;
  mutable bool matrixIsStale = true;
  // The shown components on it and below it that must hear of every move.
  int everyMoveHearers = 0;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable Mat4 matrix;

  std::optional<Layer> ownLayer;
  bool active = false;
  bool activeInTree = false;
  bool doomed = false;
  int timesHidden = 0;
};

template <class T>
T& Object::Find(std::string_view path) {
  Object* found = TryFind(path);
  if (!found) FailToFind(path);
  if constexpr (std::is_same_v<T, Object>) {
    return *found;
  } else {
    return found->Require<T>();
  }
}

template <class T, class... Args>
T& Object::Add(Args&&... args) {
  auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
  T& added = *component;
  Adopt(std::move(component));
  return added;
}

template <class T>
T* Object::Get() const {
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
T& Object::Require() const {
  T* component = Get<T>();
  if (!component) FailToFind(TypeName(typeid(T)));
  return *component;
}

template <class T>
T* Object::GetAbove() const {
  if (T* own = Get<T>()) return own;
  return parent ? parent->GetAbove<T>() : nullptr;
}

template <class T>
T* Object::GetBelow() const {
  T* found = Get<T>();
  for (std::size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetBelow<T>();
  return found;
}

// The visits go by index, since a visitor may add components and children.
template <class T, class Visit>
void Object::ForEach(Visit&& visit) const {
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (T* match = dynamic_cast<T*>(components[i].get())) visit(*match);
  }
}

template <class T, class Visit>
void Object::ForEachBelow(Visit&& visit) const {
  ForEach<T>(visit);
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->ForEachBelow<T>(visit);
}

template <class T>
T& Component::Find(std::string_view name) const {
  return object.Find<T>(name);
}

}  // namespace engine
