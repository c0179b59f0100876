#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"

namespace engine {

class NavTiles;

struct NavOptions {
  float agentRadius = 0.28f;
  float agentHeight = 1.8f;
  float stepHeight = 0.3f;
  float slopeLimit = 50;
  /// Left empty, it takes in all the colliders that the world has when the mesh is made.
  Bounds bounds;
  /// Which solid colliders count: all of them when there is none.
  ColliderFilter filter;
};

struct NavPath {
  float Length() const;

  /// From the start to the end, both included. Empty when there is no ground near the start.
  std::vector<Vec3> corners;
  /// Otherwise it ends as near to the goal as one can get.
  bool isComplete = false;
};

/// Where an agent of one size can walk in a world, which must outlive it. Making one costs nothing: the
/// ground is baked tile by tile, from the colliders as they stand when a question first needs it.
class NavMesh {
 public:
  explicit NavMesh(Physics& physics, NavOptions options = {});
  ~NavMesh();

  /// The nearest place to stand, if there is one within the reach.
  std::optional<Vec3> NearestPoint(Vec3 point, float reach = 2);
  /// A path is complete when it ends within `reach` of the goal, measured along the ground. The goal may
  /// be at any height of the agent's body, like a thing on a table.
  NavPath FindPath(Vec3 from, Vec3 to, float reach = kReach);
  /// The same into a path that is kept, so that its room serves the next search too.
  void FindPath(Vec3 from, Vec3 to, NavPath& path, float reach = kReach);

  static constexpr float kReach = 0.4f;

  /// Bakes now what would otherwise be baked in the middle of play.
  void BakeAll();
  /// Has the ground baked anew, after colliders moved: all of it, or that near some bounds.
  void Invalidate();
  void Invalidate(const Bounds& changed);

 private:
  friend class Crowds;

  const NavOptions options;
  std::unique_ptr<NavTiles> tiles;
};

}  // namespace engine
