#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/core/string_map.h"
#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace engine {

class World;

struct Scene {
  /// Fills the scene's root, which stays inactive until it is whole.
  std::function<void(Object& root)> build;
  /// Slow work that touches no object, such as compiling models. A held-back load does one a frame.
  std::vector<std::function<void()>> preparations;
};

/// Holds the running scene, and takes it through its frames.
class Stage : public Shared<Stage> {
 public:
  /// The progress of a held-back load that only waits to be let in.
  static constexpr float kLoadReady = 0.9f;

  Stage();
  ~Stage();

  void DefineScene(std::string name, Scene scene);
  /// Replaces the running scene at the end of the frame.
  void LoadScene(std::string_view name);
  /// Prepares a scene over the next frames while this one runs on, until `AllowActivation`.
  void LoadSceneHeldBack(std::string_view name);
  float LoadProgress() const;
  void AllowActivation();

  /// The running scene's root, which has the scene's name.
  Object& Root() { return *root; }
  /// What is put under this root outlives every scene.
  Object& Lasting() { return *lasting; }

  /// Begins a frame of this many real seconds; `input` is its first step.
  void RunFrame(float realSeconds, const std::function<void()>& input = {});

  /// How far game time has run past the last fixed step, from 0 to 1.
  float FixedStepFraction() const { return static_cast<float>(unsteppedTime / kFixedStep); }

 private:
  friend class Component;
  friend class Object;
  friend class World;

  struct Load {
    std::string name;
    const Scene* scene = nullptr;
    std::size_t prepared = 0;
    bool allowed = false;
  };

  void Enlist(Component& component) { newlyShown.emplace_back(component); }
  /// Takes a component that goes out of the steps that list it.
  void Unlist(const Component& component);
  void DestroyAtEndOfFrame(Object& object) { doomed.emplace_back(object); }
  void AddWorld(World& world);

  void StartNewlyShown();
  void RunStep(Component::Step step, void (Component::*method)(float), float dt);
  void RunFixedSteps();
  void DestroyDoomed();
  void Retire(Object& object);
  void AdvanceLoad();

  Time time;
  Scheduler scheduler;
  StringMap<Scene> scenes;
  Load load;
  double unsteppedTime = 0;
  std::vector<Ref<Component>> newlyShown;
  /// In the order in which they joined, which a component that rests keeps for when it wakes. A component
  /// takes itself out as it goes, so they need no checked references.
  struct Listed {
    Component* component;
    std::uint64_t order;
  };

  std::uint64_t lastOrder = 0;
  std::array<std::vector<Listed>, Component::kStepCount> steps;
  std::vector<Ref<World>> worlds;
  std::vector<Ref<Object>> doomed;
  std::unique_ptr<Object> lasting;
  std::unique_ptr<Object> root;
};

inline Object& SceneRoot() { return Stage::Instance->Root(); }

namespace detail {

/// What lies below a hidden object is hidden too, so the search leaves it out whole.
template <class T>
void GatherShown(const Object& object, std::vector<T*>& found) {
  object.ForEach<T>([&](T& component) {
    if (!object.IsDoomed()) found.push_back(&component);
  });
  for (const auto& child : object.Children()) {
    if (child->IsActiveInTree()) GatherShown(*child, found);
  }
}

}  // namespace detail

/// Every component of that type on an active object, in the order of the tree.
template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> found;
  for (const Object* root : {&Stage::Instance->Root(), &Stage::Instance->Lasting()}) {
    if (root->IsActiveInTree()) detail::GatherShown(*root, found);
  }
  return found;
}

}  // namespace engine
