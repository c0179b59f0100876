#pragma once

#include <vector>

#include "engine/physics/bullet/solver.h"
#include "engine/physics/bullet/space.h"

namespace engine {

/// Moves the bodies that are awake. It stands in for Bullet's own world, which visits every sleeper and
/// every resting pair in every step. Bodies sleep one by one, so a keyboard put down leaves its desk asleep.
class Dynamics {
 public:
  explicit Dynamics(Space& space) : space(space) {}

  /// Wakes a dynamic body, or keeps it awake. Anything else is left alone.
  void Wake(Proxy& proxy);
  void WakeTouching(const Proxy& proxy);
  /// Takes a body to where its proxy has been put.
  void Restart(Proxy& proxy);
  /// Stops following a body, wherever it is.
  void Drop(Motion& motion);

  /// Begins a step, and says into how many slices it must be cut for the fastest body.
  int BeginStep(float dt);
  /// Adds to `moved` the proxies that have gone far enough to touch something new.
  void Advance(float dt, std::vector<Proxy*>& moved);
  /// Moves the objects, and lets the bodies that have been still for a while sleep, adding them to `moved`.
  void EndStep(std::vector<Proxy*>& moved);
  /// Puts the objects a fraction of the way through the last step.
  void Blend(float fraction);

 private:
  void GatherContacts(Motion& motion, float dt);
  void GatherJoints(float dt);
  bool MaySleep(const Motion& motion);
  bool HasStirred(Motion& motion, float dt);
  void PutToSleep(Motion& motion);

  Space& space;
  Solver solver;
  std::vector<Motion*> awake;
  // Kept between steps for their capacity.
  std::vector<btTypedConstraint*> constraints;
  std::vector<const Motion*> group;
};

}  // namespace engine
