#pragma once

#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace player {

/// The player's own hands before the camera, which swing into view in a run with nothing held.
class RunningHands : public engine::Component {
 public:
  using Component::Component;

 private:
  void Start() override;
  void Update(float dt) override;

  engine::Ref<engine::Animator> hands;
};

}  // namespace player
