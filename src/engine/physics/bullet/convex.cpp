/*
 * Measures the gap between two convex pieces, and builds sweeps and casts on that measure. The
 * planes of the faces are tried first, and a search between the cores follows only where they
 * leave the answer open. A sweep repeats the measurement, moving the probe on by what each gap
 * allows. Rays at faceted pieces skip all this and are clipped against the face planes.
 */
#include "engine/physics/bullet/convex.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float kPrecision = 1e-4f;
// Two faceted pieces meet face on unless their edges leave this much more room: cores have rounded corners.
constexpr float kFacePreference = 0.004f;
// After this many advances a sweep reports an impact where it has got to, even if a small gap is
// left.
constexpr int kMostSweepRounds = 24;

struct FaceGap {
  // A round owner has no faces, and this value loses to any real gap.
  Gap gap{.distance = -BT_LARGE_FLOAT};
  bool isExact = false;  // the other's nearest corner lies right over the face
};

/// The face of `owner` that `other` is furthest outside of. No gap is narrower than that one.
FaceGap WidestFaceGap(const PlacedConvex& other, const PlacedConvex& owner) {
  if (owner.convex.IsRound()) return {};
  const btTransform toOwner = owner.pose.inverseTimes(other.pose);
  const auto corners = other.convex.Outline();
  float widest = -BT_LARGE_FLOAT;
  btVector3 normal(0, 1, 0);
  btVector3 foot(0, 0, 0);
  for (const btFace& face : owner.convex.Faces()) {
    // A vector times a rotation matrix is turned the opposite way. This brings the normal into the
    // other piece's space, so that only the nearest corner has to be transformed and not all of
    // them.
    const btVector3 outward = NormalOf(face) * toOwner.getBasis();
    const btVector3 nearest =
        toOwner(*std::ranges::min_element(corners, {}, [&](const btVector3& p) { return p.dot(outward); }));
    const float height = HeightOver(face, nearest);
    if (height <= widest) continue;
    widest = height;
    normal = NormalOf(face);
    foot = nearest - normal * height;
  }
  // If the foot lies within every face plane it is on the piece itself, so the way from corner to
  // face is a real one and none can be shorter.
  const auto holdsFoot = [&](const btFace& face) { return HeightOver(face, foot) <= kPrecision; };
  return {{owner.pose.getBasis() * normal, owner.pose(foot), widest - other.convex.Radius()},
          std::ranges::all_of(owner.convex.Faces(), holdsFoot)};
}

// Every frame's casts start in the player's capsule, where Bullet's search would be at its slowest.
Gap GapFromSphere(const PlacedConvex& sphere, const PlacedConvex& round) {
  const btVector3 center = sphere.pose(sphere.convex.Outline().front());
  const btVector3 from = round.pose(round.convex.Outline().front());
  const btVector3 line = round.pose(round.convex.Outline().back()) - from;
  // The line is empty when the round piece is a sphere, and dividing by its length would then
  // fail.
  const btVector3 nearest =
      from + line * (line.fuzzyZero() ? 0 : Clamp01(line.dot(center - from) / line.length2()));
  // A center right on the line gives no direction, so up is chosen.
  const btVector3 normal =
      (center - nearest).fuzzyZero() ? btVector3(0, 1, 0) : (center - nearest).normalized();
  return {normal, nearest + normal * round.convex.Radius(),
          center.distance(nearest) - sphere.convex.Radius() - round.convex.Radius()};
}

std::optional<Gap> GapBetweenCores(const PlacedConvex& first, const PlacedConvex& second) {
  if (first.convex.Outline().size() == 1 && second.convex.IsRound()) return GapFromSphere(first, second);
  btVoronoiSimplexSolver simplex;
  // Bullet compares this with a squared distance.
  simplex.setEqualVertexThreshold(kPrecision * kPrecision);
  btGjkEpaPenetrationDepthSolver depthSolver;
  btGjkPairDetector detector(&first.convex.Core(), &second.convex.Core(), &simplex, &depthSolver);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = first.pose;
  input.m_transformB = second.pose;
  btPointCollector found;
  detector.getClosestPoints(input, found, nullptr);
  if (!found.m_hasResult) return std::nullopt;
  return Gap{found.m_normalOnBInWorld, found.m_pointInWorld, found.m_distance};
}

std::optional<Impact> CastRayAtFacets(const PlacedConvex& target, const Course& course) {
  const btVector3 origin = target.pose.invXform(course.origin);
  const btVector3 direction = course.direction * target.pose.getBasis();
  const btFace* entered = nullptr;
  // Starting just below zero lets a ray that begins on a face still hit it. From deeper inside,
  // all entries lie further back, so no face is entered.
  float entry = -kPrecision;
  float exit = course.reach;
  for (const btFace& face : target.convex.Faces()) {
    const float height = HeightOver(face, origin);
    const float closing = -NormalOf(face).dot(direction);
    if (closing == 0) {
      if (height > kPrecision) return std::nullopt;
    } else if (closing < 0) {
      // For a slab from 2 to 3 ahead of the origin, the near face gives an entry of 2 and the far
      // one an exit of 3, so the ray hits at 2. With a reach of 1 the exit is 1, and it misses.
      exit = std::min(exit, height / closing);
    } else if (height / closing > entry) {
      entry = height / closing;
      entered = &face;
    }
  }
  if (!entered || entry > exit) return std::nullopt;
  return Impact{target.pose.getBasis() * NormalOf(*entered), course.At(entry), std::max(entry, 0.0f)};
}

}  // namespace

Convex::Convex(const btVector3& from, const btVector3& to, float radius) : ends{from, to} {
  SetCore(std::span(ends).first(from == to ? 1 : 2), radius);
}

Convex::Convex(const btConvexPolyhedron& facets, std::vector<btVector3> core, float margin)
    : facets(facets), corePoints(std::move(core)) {
  SetCore(corePoints, margin);
}

void Convex::SetCore(std::span<btVector3> points, float margin) {
  // Bullet keeps the pointer and copies nothing, so the points must live in this object's own
  // members. Outline counts a round piece's ends by the core, so this also has to come before the
  // extent.
  core.setPoints(points.data(), static_cast<int>(points.size()), false);
  core.setMargin(margin);
  extent = Grown(Volume::FromPoints(Outline().data(), static_cast<int>(Outline().size())), Radius());
}

std::span<const btVector3> Convex::Outline() const {
  if (IsRound()) return std::span(ends).first(core.getNumPoints());
  return {&facets.m_vertices[0], static_cast<std::size_t>(facets.m_vertices.size())};
}

std::span<const btFace> Convex::Faces() const {
  if (IsRound()) return {};
  return {&facets.m_faces[0], static_cast<std::size_t>(facets.m_faces.size())};
}

// Faces are asked first. They settle most cases, and exactly, where Bullet's search between a mouse and
// a whole street is off by enough to keep the mouse trembling.
std::optional<Gap> Measure(const PlacedConvex& first, const PlacedConvex& second, float limit) {
  FaceGap face = WidestFaceGap(first, second);
  if (face.gap.distance > limit) return std::nullopt;
  // An exact gap that is not negative is final. In an overlap the second piece's faces may not
  // offer the shallowest way out, so the first's are asked as well.
  if (!face.isExact || face.gap.distance < 0) {
    const auto [own, isExact] = WidestFaceGap(second, first);
    if (own.distance > limit) return std::nullopt;
    if (own.distance > face.gap.distance + kPrecision) {
      // Seen from the first piece's face the normal points at the second and the foot lies on the
      // first. Both are turned round to keep to what Gap promises.
      face = {{-own.normal, own.point + own.normal * own.distance, own.distance, true}, isExact};
    }
  }
  if (face.isExact) return face.gap;

  const std::optional<Gap> gap = GapBetweenCores(first, second);
  const bool hasFaces = !first.convex.IsRound() || !second.convex.IsRound();
  if (!gap) return hasFaces ? std::optional(face.gap) : std::nullopt;
  const bool hasRound = first.convex.IsRound() || second.convex.IsRound();
  // Between faceted pieces, a face gap of 0.010 beats a core gap of 0.012, which is under 0.014,
  // but not one of 0.020. The face then keeps its normal and distance, and takes only the point
  // from the search.
  if (gap->distance < face.gap.distance + (hasRound ? 0 : kFacePreference)) {
    face.gap.point = gap->point;
    return face.gap;
  }
  return gap->distance <= limit ? gap : std::nullopt;
}

// Each round goes as far as the plane that parts the two, which cannot be too far.
std::optional<Impact> Sweep(const Convex& probe, const Course& course, const PlacedConvex& target) {
  float travel = 0;
  for (int round = 0; travel <= course.reach; ++round) {
    const auto gap =
        Measure({probe, Translation(course.At(travel))}, target, course.reach - travel + kPrecision);
    const float closing = gap ? -gap->normal.dot(course.direction) : 0;
    // Asked before the distance, so that a probe which touches or overlaps the target can still
    // slide along it or leave.
    if (closing <= kPrecision) break;
    if (gap->distance <= kPrecision || round == kMostSweepRounds)
      return Impact{gap->normal, gap->point, travel};
    // A gap of 0.6 that closes at 0.5 for each unit of travel allows a move of 1.2.
    travel += gap->distance / closing;
  }
  return std::nullopt;
}

std::optional<Impact> CastAt(const PlacedConvex& target, const Course& course, float radius) {
  if (radius <= 0 && !target.convex.IsRound()) return CastRayAtFacets(target, course);
  const Convex sphere({0, 0, 0}, {0, 0, 0}, radius);
  // Only an overlap deeper than the precision counts as starting inside. Without this, the sweep
  // would report a hit at once for a sphere heading further in.
  if (Measure({sphere, Translation(course.origin)}, target, -kPrecision)) return std::nullopt;
  return Sweep(sphere, course, target);
}

}  // namespace engine
