#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// What a world keeps for all of its objects together: its physics, its navigation, the things to draw.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;

  /// Follows the components' own fixed step.
  virtual void FixedStep(float /*dt*/) {}
  /// Follows a frame's fixed steps, to smooth what they move: see `Stage::FixedStepFraction`.
  virtual void Blend(float /*stepFraction*/) {}
};

/// Makes the tree below its object a space of its own, which nothing outside touches or sees.
/// Every scene's root has one. Add it before the object's other components and its children.
class World : public Component {
 public:
  using Component::Component;

  static World& Of(const Object& member) { return *member.GetAbove<World>(); }

  /// The world's system of that type, which is made when it is first asked for.
  template <class T>
  T& System() {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      if (kinds[i] == &kKind<T>) return static_cast<T&>(*systems[i]);
    }
    auto system = std::make_unique<T>();  // which may ask for other systems as it is made
    kinds.push_back(&kKind<T>);
    return static_cast<T&>(*systems.emplace_back(std::move(system)));
  }

  void StepSystems(float dt);
  void BlendSystems(float stepFraction);

  /// While set, the systems neither step nor smooth: its bodies stand where they are drawn. The rest of the
  /// game goes on, and so do the world's own components, which halt themselves if they must.
  bool halted = false;

 private:
  void OnCreate() override;

  /// Its address tells one type of system from the others, more cheaply than asking each system.
  template <class T>
  static constexpr char kKind = 0;

  std::vector<std::unique_ptr<WorldSystem>> systems;
  std::vector<const char*> kinds;  // of each of the systems
};

}  // namespace engine
