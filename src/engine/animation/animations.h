#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/core/shared.h"

namespace engine {

class ComponentKinds;

/// The clips, machines and shared pieces of all files under `data/animations/`, read and checked at once.
class Animations : public Shared<Animations> {
 public:
  Animations();
  explicit Animations(std::vector<DataNode> files);

  const StateMachine* FindMachine(std::string_view name) const;

 private:
  StringMap<AnimationClip> clips;
  StringMap<StateMachine> machines;
};

/// Lets models and screens say `<animator machine="door"/>`.
void DefineAnimationKinds(ComponentKinds& kinds);

}  // namespace engine
