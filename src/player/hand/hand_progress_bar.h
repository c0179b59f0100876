#pragma once

#include "engine/ui/controls/progress.h"

namespace player {

/// Shows while the hand changes what it holds. It sits on the object that it shows and hides.
class HandProgressBar : public engine::Component {
 public:
  using Component::Component;

  void Fill(float seconds) {
    duration = std::max(seconds, kShortestSeconds);
    bar.SetValue(0);
    object.SetActive(true);
  }

 private:
  static constexpr float kShortestSeconds = 0.4f;

  void Update(float dt) override {
    if (bar.Value() >= 1) return object.SetActive(false);
    bar.SetValue(bar.Value() + dt / duration);
  }

  engine::Progress& bar = Find<engine::Progress>("bar");
  float duration = kShortestSeconds;
};

}  // namespace player
