#pragma once

#include "engine/scene/component.h"

namespace foundation {

/// Two hidden keys for developers: Insert puts money on the card, and Home lets the player sleep at once.
class StartGameManager : public engine::Component {
 public:
  using Component::Component;

 private:
  void Update(float dt) override;
};

}  // namespace foundation
