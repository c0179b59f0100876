#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletCollision/NarrowPhaseCollision/btPolyhedralContactClipping.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <span>
#include <vector>

#include "engine/physics/bullet/proxy.h"

namespace engine {

/// Changes the velocities of the bodies that are awake, so that nothing passes into anything else.
/// Whatever is not awake holds like a wall.
class Solver {
 public:
  Solver();

  /// Notes where a body that is awake could meet another proxy within the reach. False when nowhere.
  bool AddContacts(const Proxy& body, const Proxy& other, float reach);
  /// Solves the noted contacts, and forgets them, together with the joints.
  void Solve(std::span<Motion* const> awake, std::span<btTypedConstraint* const> joints, float dt);

 private:
  /// Up to four points at which two pieces meet.
  struct Patch {
    Motion* first;
    Motion* second;  // none without a body
    const Convex* secondPiece;
    Gap gap;
    btPersistentManifold manifold;
    float bounce;  // how fast it is to leave, when it strikes in this step
  };

  void FillPatch(Patch& patch, const PlacedConvex& first, const PlacedConvex& second, float reach);
  void Untangle(std::size_t firstPatch);
  void WeighBodies(std::span<Motion* const> awake);
  void RecallPressures(Patch& patch, float dt);
  void NoteBounce(Patch& patch, float dt);
  /// How fast the first body leaves the second along the normal.
  float ApartSpeed(const Patch& patch, const btVector3& normal) const;
  /// Sends back what struck something in the last step, and notes what strikes in this one.
  void Bounce(std::span<Motion* const> awake);
  /// The bodies, joints and contacts that are solved together.
  struct Group {
    std::vector<btCollisionObject*> bodies;
    std::vector<btTypedConstraint*> joints;
    std::vector<btPersistentManifold*> manifolds;
  };

  /// Bullet's solver, which may stop its passes once they no longer change anything.
  class SettlingSolver : public btSequentialImpulseConstraintSolver {
   public:
    /// Passes are stopped once they have stalled, after this many (ten or more); with none, all are taken.
    int settleAfter = 0;

   protected:
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                               btPersistentManifold** manifolds, int numManifolds,
                                               btTypedConstraint** joints, int numJoints,
                                               const btContactSolverInfo& settings,
                                               btIDebugDraw* debugDrawer) override;
  };

  void SortIntoGroups(std::span<Motion* const> awake, std::span<btTypedConstraint* const> all);
  void SolveGroup(Group& group);

  SettlingSolver solver;
  btContactSolverInfo settings;
  btCollisionObject immovable;
  std::vector<Patch> patches;
  // Kept between steps for their capacity.
  Group general, figures, lone;
  std::array<btVertexArray, 2> clippedCorners;
};

}  // namespace engine
