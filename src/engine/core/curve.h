#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class DataNode;

/// A smooth function through a few points. Beyond its ends it keeps their values.
class Curve {
 public:
  struct Point {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  Curve() = default;
  /// The points are in the order of their times.
  explicit Curve(std::vector<Point> points) : points(std::move(points)) {}
  /// Eases through the points of an attribute, each a time and a value: `curve="0 0  0.4 -1  1 0"`.
  Curve(const DataNode& node, std::string_view attribute);

  static Curve Linear(Vec2 from, Vec2 to);
  static Curve EaseInOut(Vec2 from, Vec2 to);

  float Evaluate(float time) const;

 private:
  std::vector<Point> points;
};

/// Smooth noise from 0 to 1 that changes about once a unit. The same place always gives the same value.
float Noise(float x, float y);

}  // namespace engine
