#include "engine/physics/bullet/walker.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// It stops this short of what it meets, and so glides past the seam between two flush boxes.
constexpr float kClearance = 0.001f;
constexpr float kLongestStride = 0.1f;
constexpr int kMostStrides = 200;
constexpr float kShortestMove = 1e-6f;
constexpr int kMostDeflections = 5;
constexpr float kStepTolerance = 0.01f;
constexpr float kCeilingNormalY = -0.95f;

constexpr int kMostPushes = 8;
constexpr float kStuckDepth = 0.01f;
constexpr float kEscapeSpacing = 0.1f;
constexpr int kEscapeRings = 25;
constexpr int kEscapeDirections = 16;

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// The offset, bent sideways as much as it takes to clear a steep surface.
Vec3 Aside(Vec3 offset, Vec3 normal) {
  const Vec3 away = Flat(normal);
  return offset - away * (std::min(glm::dot(offset, normal), 0.0f) / glm::dot(away, away));
}

btVector3 AtHeight(float height) { return {0, height, 0}; }

}  // namespace

Walker::Walker(const Space& space, const Proxy& self, const CharacterController::Shape& shape,
               std::optional<float> groundHeight)
    : feet(self.object.Position()),
      groundHeight(groundHeight),
      space(space),
      self(self),
      shape(shape),
      capsule(AtHeight(shape.skinWidth + shape.radius),
              AtHeight(shape.skinWidth + shape.height - shape.radius), shape.radius + shape.skinWidth),
      levelNormalY(std::cos(glm::radians(shape.slopeLimit)) - 1e-4f) {}

// Pushing out the shortest way fails between two things, as between a floor and what was put on its head.
// Then it takes the nearest free place around.
void Walker::Free() {
  Vec3 pushed = feet;
  for (int push = 0; push < kMostPushes; ++push) {
    const std::optional<Gap> overlap = DeepestOverlap(pushed, kClearance / 2);
    if (!overlap) break;
    pushed += FromBullet(overlap->normal) * (kClearance - overlap->distance);
  }
  if (pushed == feet || IsWayOut(feet, pushed)) {
    feet = pushed;
    return;
  }
  for (int ring = 1; ring <= kEscapeRings; ++ring) {
    for (int direction = 0; direction < kEscapeDirections; ++direction) {
      const Vec3 aside = Euler(kUp * (360.0f * static_cast<float>(direction) / kEscapeDirections)) * kForward;
      for (const float lift : {0.0f, shape.stepHeight}) {
        const Vec3 place = feet + aside * (static_cast<float>(ring) * kEscapeSpacing) + kUp * lift;
        if (!IsWayOut(feet, place)) continue;
        feet = place;
        return;
      }
    }
  }
}

std::optional<Gap> Walker::DeepestOverlap(Vec3 place, float limit) const {
  std::optional<Gap> deepest;
  const btTransform pose = Translation(ToBullet(place));
  space.VisitPieces(
      Grown(ExtentAt(place), kClearance), [&](const Proxy& other) { return Blocks(other); },
      [&](const PlacedConvex& piece) {
        if (const auto gap = Measure({capsule, pose}, piece, deepest ? deepest->distance : limit))
          deepest = gap;
      });
  return deepest;
}

/// Whether there is room at the end, and no wall or floor on the way.
bool Walker::IsWayOut(Vec3 from, Vec3 to) const {
  if (DeepestOverlap(to, -kStuckDepth)) return false;
  const Course way{ToBullet(from) + capsule.Extent().Center(), ToBullet(Normalized(to - from)),
                   glm::distance(from, to)};
  return !space.Cast(way, 0, [&](const Proxy& other) { return !other.IsMover() && Blocks(other); });
}

// Short strides make a slow frame climb and slide just as many quick ones would.
void Walker::Move(Vec3 offset) {
  const int strides =
      std::clamp(static_cast<int>(std::ceil(glm::length(Flat(offset)) / kLongestStride)), 1, kMostStrides);
  for (int stride = 0; stride < strides; ++stride) Stride(offset / static_cast<float>(strides));
}

void Walker::Stride(Vec3 offset) {
  if (offset.y > 0) {
    groundHeight.reset();
    Rise(offset.y);
  }
  Walk(Flat(offset));
  if (offset.y <= 0) Descend(-offset.y);
}

void Walker::Walk(Vec3 offset) {
  const Vec3 start = feet;
  const std::optional<Obstacle> wall = Slide(offset);
  if (!wall || !IsWithinStep(*wall)) return;

  // The least lift comes first, since a doorway with a sill has no room for the whole step height.
  const Vec3 slid = feet;
  for (const float top : {wall->point.y, *groundHeight + shape.stepHeight}) {
    feet = start;
    if (StepUp(offset, top + kStepTolerance - start.y) && glm::dot(Flat(feet - slid), offset) > 0) return;
  }
  feet = slid;
}

/// Goes up slopes and along walls. Returns the lowest wall that it met, which may be a step.
std::optional<Walker::Obstacle> Walker::Slide(Vec3 offset) {
  const Vec3 wanted = offset;
  std::optional<Obstacle> lowestWall;
  Vec3 lastAway;
  for (int deflection = 0; deflection < kMostDeflections; ++deflection) {
    const std::optional<Obstacle> obstacle = Advance(offset);
    if (!obstacle || obstacle->normal.y < kCeilingNormalY) break;
    if (IsLevel(obstacle->normal)) {
      offset.y = -glm::dot(Flat(offset), obstacle->normal) / obstacle->normal.y;
      continue;
    }
    if (!lowestWall || obstacle->point.y < lowestWall->point.y) lowestWall = obstacle;
    const Vec3 away = Normalized(Flat(obstacle->normal));
    offset = Aside(obstacle->normal.y > 0 ? Flat(offset) : offset, obstacle->normal);
    const bool isCornered = glm::dot(offset, std::exchange(lastAway, away)) < -kShortestMove;
    if (isCornered || glm::dot(offset, wanted) <= 0) break;
  }
  return lowestWall;
}

bool Walker::StepUp(Vec3 offset, float lift) {
  if (lift <= 0) return false;
  Rise(lift);
  Slide(offset);
  // On the way down it slips off what is too high, such as a landing beside the stairs.
  Vec3 fall = kUp * -(lift + shape.stepHeight);
  for (int deflection = 0; deflection < kMostDeflections; ++deflection) {
    const std::optional<Obstacle> ground = Advance(fall);
    if (!ground) return false;
    const bool isLowEnough = IsWithinStep(*ground);
    if (IsLevel(ground->normal) || (ground->isLedge && isLowEnough)) return isLowEnough;
    fall = Aside(fall, ground->normal);
  }
  return false;
}

bool Walker::IsWithinStep(const Obstacle& obstacle) const {
  return groundHeight && obstacle.point.y - *groundHeight <= shape.stepHeight + kStepTolerance;
}

// A head that only grazes an edge, like that of a stairwell, slips past it.
void Walker::Rise(float distance) {
  Vec3 offset = kUp * distance;
  for (int deflection = 0; deflection < kMostDeflections; ++deflection) {
    const std::optional<Obstacle> obstacle = Advance(offset);
    if (!obstacle || obstacle->normal.y < kCeilingNormalY) return;
    offset = Aside(offset, obstacle->normal);
  }
}

void Walker::Descend(float distance) {
  // One that was on the ground keeps to it, down slopes and steps.
  const Vec3 start = feet;
  if (std::exchange(groundHeight, std::nullopt)) {
    Vec3 step = kUp * -(shape.stepHeight + kStepTolerance);
    const std::optional<Obstacle> ground = Advance(step);
    if (ground && (IsLevel(ground->normal) || ground->isLedge)) {
      groundHeight = ground->point.y;
      return;
    }
    feet = start;
  }

  Vec3 offset = kUp * -distance;
  for (int deflection = 0; deflection < kMostDeflections; ++deflection) {
    const std::optional<Obstacle> obstacle = Advance(offset);
    if (!obstacle) return;
    if (IsLevel(obstacle->normal)) {
      groundHeight = obstacle->point.y;
      return;
    }
    offset = ProjectOnPlane(offset, obstacle->normal);
    if (offset.y >= 0) break;
  }
  // Wedged between steep things it stands too, or it could never jump out.
  groundHeight = feet.y;
}

std::optional<Walker::Obstacle> Walker::Advance(Vec3& offset) {
  const float length = glm::length(offset);
  if (length < kShortestMove) return std::nullopt;
  const Vec3 direction = offset / length;
  Course course{ToBullet(feet), ToBullet(direction), length};
  Volume swept = ExtentAt(feet);
  swept.SignedExpand(ToBullet(offset));

  std::optional<Obstacle> nearest;
  space.VisitPieces(
      swept, [&](const Proxy& other) { return Blocks(other); },
      [&](const PlacedConvex& piece) {
        const std::optional<Impact> impact = Sweep(capsule, course, piece);
        if (!impact) return;
        course.reach = impact->travel;
        nearest = {FromBullet(impact->normal), FromBullet(impact->point), IsLedge(piece, *impact)};
      });

  const float travel =
      nearest ? std::max(course.reach + kClearance / glm::dot(direction, nearest->normal), 0.0f) : length;
  feet += direction * travel;
  offset = direction * (length - travel);
  return nearest;
}

// The capsule's round foot meets the edge of a step at a steep angle: what counts is the tread behind it.
bool Walker::IsLedge(const PlacedConvex& piece, const Impact& impact) const {
  constexpr float kInset = 0.005f;
  constexpr float kLookFrom = 0.02f;
  if (impact.normal.y() <= 0) return false;
  const Vec3 over =
      FromBullet(impact.point) - Normalized(Flat(FromBullet(impact.normal))) * kInset + kUp * kLookFrom;
  const std::optional<Impact> tread = CastAt(piece, {ToBullet(over), {0, -1, 0}, 2 * kLookFrom}, 0);
  return tread && IsLevel(FromBullet(tread->normal));
}

}  // namespace engine
