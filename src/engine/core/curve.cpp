#include "engine/core/curve.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace engine {

Curve Curve::Linear(Vec2 from, Vec2 to) {
  const float slope = (to.y - from.y) / (to.x - from.x);
  return Curve({{from.x, from.y, slope}, {to.x, to.y, slope}});
}

Curve Curve::EaseInOut(Vec2 from, Vec2 to) { return Curve({{from.x, from.y}, {to.x, to.y}}); }

float Curve::Evaluate(float time) const {
  if (points.empty()) return 0;
  const auto next = std::ranges::upper_bound(points, time, {}, &Point::time);
  if (next == points.begin()) return points.front().value;
  if (next == points.end()) return points.back().value;

  const Point &from = next[-1], &to = *next;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.slope) +
         t * t * ((3 - 2 * t) * to.value - rest * span * to.slope);
}

float Noise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y))); }

}  // namespace engine
