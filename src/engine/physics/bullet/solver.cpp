#include "engine/physics/bullet/solver.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr float kFriction = 0.7f;
// The solver takes care over a few contacts, and hurries through the thousands that follow a load.
constexpr int kFewestIterations = 30;
constexpr int kMostIterations = 100;
constexpr int kPatchIterationsInBudget = 4000;
// An overlap this shallow is left alone, and a deeper one is undone no faster than one of `kDeepestOverlap`.
constexpr float kToleratedOverlap = 0.0005f;
constexpr float kDeepestOverlap = 0.05f;
// A character walks out of what is put into it, so that it never shoves the furniture.
constexpr float kDeepestCharacterOverlap = 0.005f;
// The solver lets a heavy thing sink through a light one, unless the light one counts as this part of it.
constexpr float kLeastShareOfLoad = 1.0f / 3;
constexpr float kCarryingNormalY = 0.7f;
constexpr float kSamePointDistance = 0.005f;
// A figure's passes stop once this many have not halved the change that each one makes.
constexpr int kStallPasses = 10;
constexpr btScalar kSettling = 0.5f;

bool IsAwake(const Motion* motion) { return motion && motion->awake; }

void AddPoint(btPersistentManifold& manifold, const Gap& gap) {
  const float distance =
      gap.distance > 0 ? gap.distance : std::clamp(gap.distance + kToleratedOverlap, -kDeepestOverlap, 0.0f);
  const btVector3 onFirst = gap.point + gap.normal * gap.distance;
  btManifoldPoint point(onFirst, gap.point, gap.normal, distance);
  point.m_positionWorldOnA = onFirst;
  point.m_positionWorldOnB = gap.point;
  point.m_combinedFriction = kFriction;
  manifold.addManifoldPoint(point, true);
}

/// Takes the corners of one piece's face that are left after clipping it against the other's.
struct ClippedCorners : btDiscreteCollisionDetectorInterface::Result {
  ClippedCorners(btPersistentManifold& manifold, const Gap& gap) : manifold(manifold), gap(gap) {}

  void setShapeIdentifiersA(int /*part*/, int /*index*/) override {}
  void setShapeIdentifiersB(int /*part*/, int /*index*/) override {}
  void addContactPoint(const btVector3& /*normal*/, const btVector3& corner, btScalar distance) override {
    AddPoint(manifold, {gap.normal, gap.isFaceOfFirst ? corner : corner - gap.normal * distance, distance});
    nearest = std::min(nearest, distance);
  }

  btPersistentManifold& manifold;
  const Gap& gap;
  float nearest = BT_LARGE_FLOAT;
};

}  // namespace

Solver::Solver() {
  settings.m_leastSquaresResidualThreshold = 1e-10f;
  settings.m_warmstartingFactor = 1;
  settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  // Every overlap is undone by shifting the bodies, which neither tips them nor gives them speed.
  settings.m_splitImpulsePenetrationThreshold = 0;
  settings.m_splitImpulseTurnErp = 0;
}

bool Solver::AddContacts(const Proxy& body, const Proxy& other, float reach) {
  const std::size_t before = patches.size();
  VisitNearPieces(body, other, reach, [&](const PlacedConvex& first, const PlacedConvex& second) {
    const std::optional<Gap> gap = Measure(first, second, reach);
    if (!gap || (other.IsCharacter() && gap->distance < -kDeepestCharacterOverlap)) return;
    patches.push_back({body.motion,
                       other.motion,
                       &second.convex,
                       *gap,
                       {nullptr, nullptr, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT},
                       0});
    FillPatch(patches.back(), first, second, reach);
  });
  Untangle(before);
  return patches.size() > before;
}

// A desk put into a wall can have legs on its far side. They must let go while the rest is eased out.
void Solver::Untangle(std::size_t firstPatch) {
  constexpr float kTangledOverlap = 0.01f;
  constexpr float kOpposedNormal = -0.9f;
  const std::span pair = std::span(patches).subspan(firstPatch);
  const auto deepest =
      std::ranges::min_element(pair, {}, [](const Patch& patch) { return patch.gap.distance; });
  if (deepest == pair.end() || deepest->gap.distance > -kTangledOverlap) return;
  const auto released = std::ranges::remove_if(
      pair, [piece = deepest->secondPiece, way = deepest->gap.normal](const Patch& patch) {
        return patch.secondPiece == piece && patch.gap.normal.dot(way) < kOpposedNormal;
      });
  patches.resize(patches.size() - released.size());
}

void Solver::FillPatch(Patch& patch, const PlacedConvex& first, const PlacedConvex& second, float reach) {
  const Gap& gap = patch.gap;
  if (!first.convex.IsRound() && !second.convex.IsRound()) {
    const PlacedConvex& face = gap.isFaceOfFirst ? first : second;
    const PlacedConvex& clipped = gap.isFaceOfFirst ? second : first;
    ClippedCorners corners(patch.manifold, gap);
    btPolyhedralContactClipping::clipHullAgainstHull(
        gap.isFaceOfFirst ? gap.normal : -gap.normal, face.convex.Facets(), clipped.convex.Facets(),
        face.pose, clipped.pose, gap.distance, reach, clippedCorners[0], clippedCorners[1], corners);
    if (corners.nearest > gap.distance + kSamePointDistance) AddPoint(patch.manifold, gap);
    return;
  }

  AddPoint(patch.manifold, gap);
  // A lying capsule needs a point under each end.
  if (!first.convex.IsRound() || first.convex.Outline().size() == 1) return;
  for (const btVector3& end : first.convex.Outline()) {
    const Convex cap(end, end, first.convex.Radius());
    if (const auto capGap = Measure({cap, first.pose}, second, reach)) AddPoint(patch.manifold, *capGap);
  }
}

void Solver::Solve(std::span<Motion* const> awake, std::span<btTypedConstraint* const> joints, float dt) {
  WeighBodies(awake);
  for (Patch& patch : patches) {
    patch.manifold.setBodies(&patch.first->rigid, IsAwake(patch.second) ? &patch.second->rigid : &immovable);
    RecallPressures(patch, dt);
  }
  for (Motion* motion : awake) motion->pressures.clear();

  for (Patch& patch : patches) NoteBounce(patch, dt);
  settings.m_timeStep = dt;
  SortIntoGroups(awake, joints);
  settings.m_numIterations = std::clamp(kPatchIterationsInBudget / (static_cast<int>(patches.size()) + 1),
                                        kFewestIterations, kMostIterations);
  SolveGroup(general);
  solver.settleAfter = kFewestIterations;
  SolveGroup(figures);
  solver.settleAfter = 0;
  settings.m_numIterations = kFewestIterations;
  SolveGroup(lone);

  Bounce(awake);
  for (const Patch& patch : patches) {
    for (int i = 0; i < patch.manifold.getNumContacts(); ++i) {
      const btManifoldPoint& point = patch.manifold.getContactPoint(i);
      if (point.m_appliedImpulse <= 0) continue;
      patch.first->pressures.push_back(
          {point.m_positionWorldOnA, point.m_normalWorldOnB, point.m_appliedImpulse / dt});
    }
  }
  patches.clear();
}

// A body that is held by joints to the world alone, and touches nothing else that moves, such as a spinning
// bar or a sliding platform, is solved apart, in few passes: it settles in them, and the many that bodies
// pressed together take would be spent on it in vain. So are figures, bodies held to one another by joints,
// with the bodies held to the world alone that they touch, such as a figure on a sliding platform: they
// settle in a few dozen passes, where a stack of loose bodies hands its weight down slowly, and their
// passes stop once they no longer change anything.
void Solver::SortIntoGroups(std::span<Motion* const> awake, std::span<btTypedConstraint* const> all) {
  // Marks kept on the awake bodies while they are solved. Two bodies that a joint or a touch holds together
  // take the higher of their marks.
  constexpr int kAwake = 0, kLone = 1, kFigure = 2, kPressed = 3;
  for (Motion* motion : awake) motion->rigid.setUserIndex3(kAwake);
  const auto isAwake = [](const btRigidBody& rigid) { return rigid.getUserIndex3() >= kAwake; };
  const auto joinsTwo = [&](const btTypedConstraint& joint) {
    const btRigidBody& a = joint.getRigidBodyA();
    const btRigidBody& b = joint.getRigidBodyB();
    return &a != &b && isAwake(a) && isAwake(b);
  };
  const auto join = [&](btRigidBody& a, btRigidBody& b) {
    const int mark = std::max({a.getUserIndex3(), b.getUserIndex3(), kFigure});
    if (a.getUserIndex3() == mark && b.getUserIndex3() == mark) return false;
    a.setUserIndex3(mark);
    b.setUserIndex3(mark);
    return true;
  };
  for (btTypedConstraint* joint : all) {
    if (joinsTwo(*joint)) {
      join(joint->getRigidBodyA(), joint->getRigidBodyB());
      continue;
    }
    for (btRigidBody* held : {&joint->getRigidBodyA(), &joint->getRigidBodyB()}) {
      if (held->getUserIndex3() == kAwake) held->setUserIndex3(kLone);
    }
  }
  // A body that no joint holds makes a stack of whatever it touches that moves.
  for (const Patch& patch : patches) {
    if (!IsAwake(patch.second)) continue;
    btRigidBody& a = patch.first->rigid;
    btRigidBody& b = patch.second->rigid;
    if (a.getUserIndex3() != kAwake && b.getUserIndex3() != kAwake) continue;
    a.setUserIndex3(kPressed);
    b.setUserIndex3(kPressed);
  }
  // A figure takes in the platforms and bars that it touches, and a stack whatever is joined to it.
  for (bool spread = true; std::exchange(spread, false);) {
    for (btTypedConstraint* joint : all) {
      if (joinsTwo(*joint)) spread = join(joint->getRigidBodyA(), joint->getRigidBodyB()) || spread;
    }
    for (const Patch& patch : patches) {
      if (IsAwake(patch.second)) spread = join(patch.first->rigid, patch.second->rigid) || spread;
    }
  }
  const auto groupOf = [&](const btCollisionObject& body) -> Group& {
    switch (body.getUserIndex3()) {
      case kLone:
        return lone;
      case kFigure:
        return figures;
      default:
        return general;
    }
  };
  // Each could take them all, so that none grows while the bodies go from one to another.
  for (Group* group : {&general, &figures, &lone}) {
    group->bodies.clear();
    group->joints.clear();
    group->manifolds.clear();
    group->bodies.reserve(awake.size());
    group->joints.reserve(all.size());
    group->manifolds.reserve(patches.size());
  }
  for (Motion* motion : awake) groupOf(motion->rigid).bodies.push_back(&motion->rigid);
  for (btTypedConstraint* joint : all) {
    const btRigidBody& a = joint->getRigidBodyA();
    const btRigidBody& b = joint->getRigidBodyB();
    groupOf(isAwake(a) && a.getUserIndex3() != kAwake ? a : b).joints.push_back(joint);
  }
  for (Patch& patch : patches) groupOf(patch.first->rigid).manifolds.push_back(&patch.manifold);
  for (Motion* motion : awake) motion->rigid.setUserIndex3(-1);
}

void Solver::SolveGroup(Group& group) {
  if (group.bodies.empty() && group.joints.empty()) return;
  solver.solveGroup(group.bodies.data(), static_cast<int>(group.bodies.size()), group.manifolds.data(),
                    static_cast<int>(group.manifolds.size()), group.joints.data(),
                    static_cast<int>(group.joints.size()), settings, nullptr, nullptr);
}

// Each pass changes the bodies' speeds by less than the one before while they settle. Once ten passes have
// not halved the change, the rest would only trade it back and forth.
btScalar Solver::SettlingSolver::solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                                                   btPersistentManifold** manifolds,
                                                                   int numManifolds,
                                                                   btTypedConstraint** joints, int numJoints,
                                                                   const btContactSolverInfo& settings,
                                                                   btIDebugDraw* debugDrawer) {
  if (settleAfter <= 0) {
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
        bodies, numBodies, manifolds, numManifolds, joints, numJoints, settings, debugDrawer);
  }
  solveGroupCacheFriendlySplitImpulseIterations(bodies, numBodies, manifolds, numManifolds, joints, numJoints,
                                                settings, debugDrawer);
  std::array<btScalar, kStallPasses> lastChanges{};
  for (int pass = 0; pass < settings.m_numIterations; ++pass) {
    m_leastSquaresResidual = solveSingleIteration(pass, bodies, numBodies, manifolds, numManifolds, joints,
                                                  numJoints, settings, debugDrawer);
    if (m_leastSquaresResidual <= settings.m_leastSquaresResidualThreshold) break;
    btScalar& tenBefore = lastChanges[pass % kStallPasses];
    if (pass >= settleAfter && m_leastSquaresResidual > kSettling * tenBefore) break;
    tenBefore = m_leastSquaresResidual;
  }
  return 0;
}

// The solver stops a body at what it meets, where it comes to touch it; a lively one is sent back off it in
// the next step at its part of the speed that it came in at, as long as it came fast enough to notice.
void Solver::NoteBounce(Patch& patch, float dt) {
  constexpr float kSlowestBounce = 1.5f;  // metres a second: a ball dropped a hand high lies where it lands
  // Against what nothing pushes its own counts; where two bodies meet, the less lively one's.
  const bool yields = patch.second && !patch.second->kinematic;
  const float part =
      yields ? std::min(patch.first->restitution, patch.second->restitution) : patch.first->restitution;
  patch.bounce = 0;
  if (part <= 0) return;
  const float approach = -ApartSpeed(patch, patch.gap.normal);
  if (approach < kSlowestBounce || patch.gap.distance > approach * dt) return;
  patch.bounce = part * approach;
}

float Solver::ApartSpeed(const Patch& patch, const btVector3& normal) const {
  btVector3 velocity = patch.first->rigid.getLinearVelocity();
  if (IsAwake(patch.second)) velocity -= patch.second->rigid.getLinearVelocity();
  return velocity.dot(normal);
}

void Solver::Bounce(std::span<Motion* const> awake) {
  constexpr float kSameWay = 0.9f;
  for (const Patch& patch : patches) {
    Motion& motion = *patch.first;
    if (motion.bounce <= 0 || patch.gap.normal.dot(motion.bounceNormal) < kSameWay) continue;
    const float missing = motion.bounce - ApartSpeed(patch, motion.bounceNormal);
    motion.bounce = 0;
    btRigidBody* second = IsAwake(patch.second) ? &patch.second->rigid : nullptr;
    const float yielding = motion.rigid.getInvMass() + (second ? second->getInvMass() : 0);
    if (missing <= 0 || yielding <= 0) continue;
    const btVector3 impulse = motion.bounceNormal * (missing / yielding);
    motion.rigid.setLinearVelocity(motion.rigid.getLinearVelocity() + impulse * motion.rigid.getInvMass());
    if (second) second->setLinearVelocity(second->getLinearVelocity() - impulse * second->getInvMass());
  }
  for (Motion* motion : awake) motion->bounce = 0;
  for (const Patch& patch : patches) {
    if (patch.bounce <= patch.first->bounce) continue;
    bool pressed = false;
    for (int i = 0; i < patch.manifold.getNumContacts(); ++i)
      pressed = pressed || patch.manifold.getContactPoint(i).m_appliedImpulse > 0;
    if (!pressed) continue;
    patch.first->bounce = patch.bounce;
    patch.first->bounceNormal = patch.gap.normal;
  }
}

void Solver::WeighBodies(std::span<Motion* const> awake) {
  for (Motion* motion : awake) motion->solvedMass = motion->mass;
  for (const Patch& patch : patches) {
    if (!IsAwake(patch.second)) continue;
    const float normalY = patch.gap.normal.y();
    if (std::abs(normalY) < kCarryingNormalY) continue;
    Motion& carrier = normalY > 0 ? *patch.second : *patch.first;
    const Motion& load = normalY > 0 ? *patch.first : *patch.second;
    carrier.solvedMass = std::max(carrier.solvedMass, load.mass * kLeastShareOfLoad);
  }
  for (Motion* motion : awake) motion->Weigh(motion->solvedMass);
}

// Only the weight of things at rest is recalled: to repeat a blow would throw the body back.
void Solver::RecallPressures(Patch& patch, float dt) {
  constexpr float kSameNormal = 0.99f;
  constexpr float kHardestWeight = 30;  // in newtons for each kilogram
  const float mass = std::max(patch.first->solvedMass, IsAwake(patch.second) ? patch.second->solvedMass : 0);
  for (int i = 0; i < patch.manifold.getNumContacts(); ++i) {
    btManifoldPoint& point = patch.manifold.getContactPoint(i);
    const auto same = std::ranges::find_if(patch.first->pressures, [&](const Motion::Pressure& pressure) {
      return pressure.force > 0 && pressure.normal.dot(point.m_normalWorldOnB) > kSameNormal &&
             pressure.point.distance2(point.m_positionWorldOnA) < kSamePointDistance * kSamePointDistance;
    });
    if (same == patch.first->pressures.end()) continue;
    point.m_appliedImpulse = std::min(std::exchange(same->force, 0), mass * kHardestWeight) * dt;
  }
}

}  // namespace engine
