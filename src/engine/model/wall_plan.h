#pragma once

#include <vector>

#include "engine/data/data_node.h"
#include "engine/model/polyhedron.h"

namespace engine {

/// A `<wall>` with its `<opening>`s. In its own space it starts at the origin, runs along X, and has its
/// outside to the front.
class WallPlan {
 public:
  struct Opening {
    /// The middle of its lower edge.
    Vec3 Foot() const { return {(min.x + max.x) / 2, min.y, 0}; }

    const DataNode* node;
    Vec2 min, max;
  };

  explicit WallPlan(const DataNode& node);

  Polyhedron Form() const;
  /// The boards along its foot, between the doors. The side is 1 for the outside and -1 for the inside.
  std::vector<Bounds> Skirting(float side) const;

  Mat4 placement;
  std::vector<Opening> openings;

 private:
  void AddOpening(const DataNode& node);
  /// Whether there is wall in a cell of the grid that the openings' edges cut it into.
  bool IsFilled(int column, int row) const;
  void AddCell(Polyhedron& form, int column, int row) const;
  std::vector<Bounds> Boxes() const;

  float thickness;
  std::vector<float> xs, ys;
};

}  // namespace engine
