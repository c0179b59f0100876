#pragma once

#include "engine/data/data_node.h"

namespace engine {

/// How a value travels from one key or pose to the next.
enum class Easing {
  linear,
  smooth,  // starts and stops gently
  step,    // jumps on arrival
  out,     // starts fast and slows down
  back,    // overshoots a little and returns
};

inline constexpr Named<Easing> kEasings[] = {
    {"linear", Easing::linear}, {"smooth", Easing::smooth}, {"step", Easing::step},
    {"out", Easing::out},       {"back", Easing::back},
};

/// The share of the way that is covered after a share of the time.
constexpr float Ease(Easing easing, float time) {
  constexpr float kOvershoot = 1.7f;
  const float left = 1 - time;
  if (left <= 0) return 1;
  switch (easing) {
    case Easing::linear:
      return time;
    case Easing::smooth:
      return time * time * (3 - 2 * time);
    case Easing::step:
      return 0;
    case Easing::out:
      return 1 - left * left * left;
    case Easing::back:
      return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
  }
  return time;
}

}  // namespace engine
