#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace engine {

class ComponentKinds;
class DataNode;
class NavAgent;

/// How big a walker is, which decides the ground that it can walk on.
struct AgentSize {
  float radius = 0.28f;
  float height = 1.8f;
  float stepHeight = 0.3f;
  float slopeLimit = 50;

  bool operator==(const AgentSize&) const = default;
};

/// The walking agents of one world. Those of one size walk together on ground baked for that size, and
/// keep clear of one another.
class Crowds : public WorldSystem {
 public:
  static Crowds& Of(const Object& member);

  Crowds();
  ~Crowds() override;

  /// What stands in the way of every size, such as a body that moves freely but stands where it was put;
  /// without it, every solid but those of bodies that move freely. An agent is never in the way of its
  /// ground. Set it before the first agent is shown.
  void SetObstacles(ColliderFilter isInTheWay);
  /// The ground of that size, as the agents of that size see it.
  NavMesh& GroundFor(const AgentSize& size);
  /// Bakes the ground near the bounds anew for every size, after what stands there has moved. The agents
  /// find their ways again at the next step.
  void Invalidate(const Bounds& changed);

 private:
  friend class NavAgent;
  struct Crowd;

  Crowd& CrowdFor(const AgentSize& size);
  void FindWaysAgain();
  void FixedStep(float dt) override;
  void Blend(float stepFraction) override;

  Physics* physics = nullptr;
  ColliderFilter isInTheWay;
  std::vector<std::unique_ptr<Crowd>> crowds;
  bool isGroundChanged = false;
};

/// Walks its object over the ground to a destination, around the other agents of its size, and turns it
/// to face its way. The object stands on its origin. Disabled, it lets go of the object, which can then be
/// carried; enabled again, it walks on from the ground nearest to where it is put. Smooth steps are for the
/// eye: where no camera can see or hear what the object carries, the object keeps up with it in strides,
/// and stands just where it stops. In data:
/// `<agent radius="0.15" height="0.3" speed="1.2"/>`.
class NavAgent : public Component {
 public:
  explicit NavAgent(Object& object, const AgentSize& size = {});
  NavAgent(Object& object, const DataNode& node);
  ~NavAgent() override;

  /// Heads for the ground nearest to the goal that it can reach. False when it stands on no ground.
  bool SetDestination(Vec3 goal);
  /// Stops where it is, with no destination.
  void ResetPath();
  /// Puts it at once on the ground nearest to the point, with no destination. False when there is
  /// none near, and then it stays where it is.
  bool Warp(Vec3 position);

  /// Where it heads for, on the ground: none after `ResetPath`, a `Warp` or being disabled.
  std::optional<Vec3> Destination() const;
  /// Along its way to the destination, and 0 with none.
  float RemainingDistance() const;
  /// How it moves now, in metres a second.
  Vec3 Velocity() const;
  /// How it would move if it could, around the others: for a body that moves itself.
  Vec3 DesiredVelocity() const;
  /// Whether it has found ground to walk on.
  bool IsOnGround() const { return crowd != nullptr; }

  const AgentSize size;
  /// Metres a second; at 0 it stands.
  float speed = 3.5f;
  float acceleration = 8;
  /// Degrees a second.
  float turnSpeed = 360;
  /// It stops once it is this near to the destination.
  float stoppingDistance = 0;
  /// With these off it leaves its object where it is, or turned as it is, and only says where to go.
  bool updatePosition = true;
  bool updateRotation = true;

 private:
  friend class Crowds;

  void OnShow() override;
  void OnHide() override;

  void Join();
  void Leave();
  void BeforeStep();
  void AfterStep(float dt);
  /// Whether a camera may see or hear what it carries.
  bool IsInSight();
  void Place(float stepFraction);

  Crowds::Crowd* crowd = nullptr;
  int index = -1;
  std::optional<Vec3> destination;
  Vec3 goal;  // as asked for, which may lie off the ground
  bool isStopped = false;
  Pose lastPose;
  Pose nextPose;
  bool isPlacedAtRest = false;      // where it stands still
  std::optional<float> sightRange;  // worked out once it is first placed, when all that it carries is there
};

/// Lets data name `<agent>`.
void DefineNavigationKinds(ComponentKinds& kinds);

}  // namespace engine
