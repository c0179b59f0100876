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
  void SetApartLoneBodies(std::span<Motion* const> awake, std::span<btTypedConstraint* const> all);
  void SolveGroup(std::vector<btCollisionObject*>& group, std::vector<btPersistentManifold*>& touching,
                  std::vector<btTypedConstraint*>& held);

  btSequentialImpulseConstraintSolver solver;
  btContactSolverInfo settings;
  btCollisionObject immovable;
  std::vector<Patch> patches;
  // Kept between steps for their capacity.
  std::vector<btCollisionObject*> bodies, loneBodies;
  std::vector<btTypedConstraint*> joined, loneJoints;
  std::vector<btPersistentManifold*> manifolds, loneManifolds;
  std::array<btVertexArray, 2> clippedCorners;
};

}  // namespace engine
