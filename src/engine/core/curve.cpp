#include "engine/core/curve.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

#include "engine/data/data_node.h"

namespace engine {

Curve::Curve(const DataNode& node, std::string_view attribute) {
  const auto numbers = node.Get<std::vector<float>>(attribute);
  if (numbers.size() % 2 != 0) node.Fail(attribute, "must be pairs of a time and a value");
  for (std::size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
  if (!std::ranges::is_sorted(points, {}, &Point::time)) node.Fail(attribute, "must have rising times");
}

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
