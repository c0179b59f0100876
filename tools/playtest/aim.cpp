/*
 * Finds where the player can stand and which way to look so that a thing is met by their line of
 * sight. SpotsBefore gathers standing places around the thing's bounds, keeps those from which
 * AimAt succeeds and sorts them, while AnglesToward turns an aim from the present eye into angles.
 * Both rely on AimAt, so a spot and the look from it are judged by the same rays. A thing with a
 * Place skips the rays: its own position and facing are the answer.
 */
#include "tools/playtest/aim.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "player/player_controller.h"
#include "player/town/place.h"
#include "tools/playtest/command.h"

namespace playtest {
namespace {

using engine::Bounds;
using engine::Collider;
using engine::kUp;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using player::PlayerController;

constexpr float kSureReach = 2.6f;                       // leaves room for stopping a little short
constexpr float kGaps[] = {1.1f, 0.7f, 1.6f, 0.35f};     // between a thing and a spot, the best first
constexpr float kFloorDepths[] = {2.6f, 1.7f, 0.8f, 0};  // under a thing, which may hang from the ceiling
constexpr int kSpotsInRing = 16;

/// Its own solid collider, or else all of those below it.
std::vector<const Collider*> SolidsOf(const Object& thing) {
  std::vector<const Collider*> solids;
  const auto add = [&](const Collider& collider) {
    if (collider.IsShown() && !collider.IsTrigger()) solids.push_back(&collider);
  };
  thing.ForEach<Collider>(add);
  if (solids.empty()) thing.ForEachBelow<Collider>(add);
  return solids;
}

Bounds BoundsOf(const Object& thing) {
  Bounds bounds;
  for (const Collider* solid : SolidsOf(thing)) bounds.Include(solid->WorldBounds());
  // Without solids the bounds shrink to a single point, so centre and size remain usable.
  if (bounds.IsEmpty()) bounds.Include(thing.Position());
  return bounds;
}

/// Its middle, then the middles of its pieces, then points all over it.
std::vector<Vec3> PointsOf(const Object& thing) {
  const Bounds bounds = BoundsOf(thing);
  // The order matters, since AimAt takes the first point that holds well. The fractions stay off
  // the edges: on a side from 0 to 2 they give 1, 1.7 and 0.3.
  std::vector<Vec3> points{bounds.Center()};
  for (const Collider* solid : SolidsOf(thing)) {
    for (const auto& piece : solid->Pieces()) points.push_back(solid->object.ToWorld(piece.pose.position));
  }
  for (const float y : {0.5f, 0.85f, 0.15f}) {
    for (const float x : {0.5f, 0.85f, 0.15f}) {
      for (const float z : {0.5f, 0.85f, 0.15f}) points.push_back(bounds.min + bounds.Size() * Vec3(x, y, z));
    }
  }
  return points;
}

Vec3 Eye() { return PlayerController::Instance->playerCamera.object.Position(); }

std::optional<Vec3> SpotInReach(const Object& thing, engine::NavMesh& ground, Vec3 over) {
  const float eyeHeight = Eye().y - PlayerController::Instance->playerObj.Position().y;
  for (const float depth : kFloorDepths) {
    // For a thing whose underside is 2.5 above the floor, the first depth asks 0.1 below the
    // floor. The first depth that gives both ground and a clear aim ends the search.
    const auto spot = ground.NearestPoint(over - kUp * depth, 0.55f);
    if (spot && AimAt(thing, *spot + kUp * eyeHeight, kSureReach)) return spot;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vec3> AimAt(const Object& thing, Vec3 eye, float reach) {
  engine::Physics& physics = engine::Physics::Of(thing);
  const auto layers = engine::LayerMask::AllBut({"Player", "Hand", "Buildable"});
  const std::vector<const Collider*> solids = SolidsOf(thing);
  // No ray can hit a thing without solids, so a free line to its position counts as seeing it. The
  // small lift keeps the line's end off a floor it lies on.
  if (solids.empty()) {
    const Vec3 origin = thing.Position() + kUp * 0.05f;
    const bool isSeen = glm::distance(eye, origin) <= reach && !physics.Linecast(eye, origin, layers);
    return isSeen ? std::optional(origin) : std::nullopt;
  }

  // A line that only grazes the thing would lose it at the next breath.
  const auto meets = [&](Vec3 direction) {
    const auto hit = physics.Raycast({eye, direction}, reach, layers);
    // The first object hit must own one of the solids, so anything standing in front makes the ray
    // fail.
    return hit && std::ranges::any_of(solids, [&](auto* solid) { return &solid->object == &*hit->object; });
  };
  std::optional<Vec3> grazing;
  for (const Vec3& point : PointsOf(thing)) {
    const engine::Quat toward = engine::LookRotation(point - eye);
    if (!meets(toward * engine::kForward)) continue;
    // Each ray leans 0.006 to one side per unit forward, about 0.34 degrees, or 1.6 cm at a
    // distance of 2.6.
    constexpr Vec3 kAround[] = {{0.006f, 0, 1}, {-0.006f, 0, 1}, {0, 0.006f, 1}, {0, -0.006f, 1}};
    if (std::ranges::all_of(kAround, [&](Vec3 aside) { return meets(toward * aside); })) return point;
    // Kept only as a fallback, returned when no point passes all four side rays.
    if (!grazing) grazing = point;
  }
  return grazing;
}

std::vector<Vec3> SpotsBefore(const Object& thing, engine::NavMesh& ground, Vec3 from) {
  if (thing.Get<player::Place>()) return {thing.Position()};

  const Bounds bounds = BoundsOf(thing);
  std::vector<std::pair<std::size_t, Vec3>> found;  // each with its ring
  for (std::size_t ring = 0; ring < std::size(kGaps); ++ring) {
    for (int i = 0; i < kSpotsInRing; ++i) {
      // Sixteen steps of 22.5 degrees go once around the thing.
      const Vec3 outward = engine::Euler({0, 360.0f * i / kSpotsInRing, 0}) * engine::kForward;
      // Half the size is scaled per axis, so the gap is added to the box's own extent: for a box 2
      // by 1 and a gap of 1.1, the spot is 2.1 from the centre along x but 1.6 along z.
      Vec3 over = bounds.Center() + outward * (bounds.Size() * 0.5f + kGaps[ring]);
      over.y = bounds.min.y;
      if (const auto spot = SpotInReach(thing, ground, over)) found.emplace_back(ring, *spot);
    }
  }

  float lowest = bounds.max.y;
  for (const auto& [ring, spot] : found) lowest = std::min(lowest, spot.y);
  // Height outranks the ring: with the lowest spot at 0, one at 0.4 from the first ring comes
  // after one at 0.1 from the last. Distance from the start decides only within a ring.
  std::ranges::stable_sort(found, {}, [&](const auto& entry) {
    return std::tuple(entry.second.y > lowest + 0.35f, entry.first, glm::distance(entry.second, from));
  });
  std::vector<Vec3> spots;
  for (const auto& [ring, spot] : found) spots.push_back(spot);
  return spots;
}

// Gives pitch, positive downward, then yaw from +Z toward +X, in degrees: (1, 0, 0) becomes (0,
// 90) and (0, -1, 1) becomes (45, 0).
Vec2 AnglesAlong(Vec3 direction) {
  const float level = std::hypot(direction.x, direction.z);
  return glm::degrees(Vec2(std::atan2(-direction.y, level), std::atan2(direction.x, direction.z)));
}

Vec2 AnglesToward(const Object& thing) {
  if (thing.Get<player::Place>()) return AnglesAlong(thing.Forward());
  std::optional<Vec3> aim = AimAt(thing, Eye(), kSureReach);
  // A second try with the default reach comes before giving up with a Failure.
  if (!aim) aim = AimAt(thing, Eye());
  if (!aim) throw Failure("{} cannot be seen from here", thing.Path());
  return AnglesAlong(*aim - Eye());
}

}  // namespace playtest
