#pragma once

#include <cstdint>

#include "engine/core/shared.h"

namespace engine {

inline constexpr float kFixedStep = 0.02f;

/// The frame's time. Game time follows the scale; real time goes on through a pause.
class Time : public Shared<Time> {
 public:
  static constexpr int kDisplayRate = -1;
  static constexpr float kLongestFrame = 1.0f / 3;

  void BeginFrame(float realSeconds) {
    realDelta = realSeconds < kLongestFrame ? realSeconds : kLongestFrame;
    delta = isSuspended ? 0 : realDelta * scale;
    now += delta;
    realNow += realDelta;
    ++frame;
  }

  float Delta() const { return delta; }
  float RealDelta() const { return realDelta; }
  double Now() const { return now; }
  double RealNow() const { return realNow; }
  std::uint64_t Frame() const { return frame; }

  float scale = 1;
  /// Game time stands, whatever the scale, while something from outside covers the game.
  bool isSuspended = false;
  int targetFrameRate = kDisplayRate;

 private:
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  std::uint64_t frame = 0;
};

}  // namespace engine
