/*
 * Answers questions about the solid world and hands the stepping of it to a `Simulation`. Rays and
 * lines are narrowed down to one sphere cast, while the other queries go through the same current
 * space piece by piece. Engine vectors turn into Bullet's on the way in and back on the way out,
 * so callers see none of its types.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/wheel.h"
#include "engine/scene/component_kinds.h"

namespace engine {
namespace {

Solid SolidOf(const PlacedConvex& piece) {
  Solid solid;
  const Vec3 radius(piece.convex.Radius());
  for (const btVector3& corner : piece.convex.Outline()) {
    const Vec3 point = FromBullet(piece.pose(corner));
    solid.bounds.Include(Bounds{point - radius, point + radius});
  }
  for (const btFace& face : piece.convex.Faces()) {
    const btVector3 normal = piece.pose.getBasis() * NormalOf(face);
    // Moving a plane with its piece lowers w by the origin's height along the normal. A face at x
    // = 1 has w = -1; with the piece at x = 5 it becomes -1 - 5 = -6, which gives 0 at x = 6.
    solid.planes.emplace_back(FromBullet(normal), face.m_plane[3] - normal.dot(piece.pose.getOrigin()));
  }
  return solid;
}

/// Whether it is a solid collider that the filter, if there is one, lets through.
bool Passes(const Proxy& proxy, const ColliderFilter& filter) {
  // The role is tested before the owner is cast to a `Collider`, and an empty filter is never
  // called, since that would throw.
  return proxy.role == Proxy::Role::solid && (!filter || filter(static_cast<const Collider&>(proxy.owner)));
}

}  // namespace

Physics::Physics() : simulation(std::make_unique<Simulation>()) {}

Physics::~Physics() = default;

std::optional<Hit> Physics::Raycast(const Ray& ray, float reach, LayerMask layers) {
  return SphereCast(ray, 0, reach, layers);
}

std::optional<Hit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers) {
  // The direction may have any length, as `SphereCast` normalizes it; the reach carries the real
  // distance.
  return Raycast({from, to - from}, glm::distance(from, to), layers);
}

std::optional<Hit> Physics::SphereCast(const Ray& ray, float radius, float reach, LayerMask layers,
                                       const ColliderFilter& filter) {
  const Vec3 direction = Normalized(ray.direction);
  if (direction == Vec3(0)) return std::nullopt;
  const auto found = simulation->CurrentSpace().Cast(
      {ToBullet(ray.origin), ToBullet(direction), reach}, radius, [&](const Proxy& proxy) {
        return !proxy.IsTrigger() && layers.Has(proxy.layer) && (!filter || Passes(proxy, filter));
      });
  if (!found) return std::nullopt;
  Object& object = found->proxy->object;
  return Hit{.object = object,
             .tag = found->piece->tag.empty() ? object.tag : found->piece->tag,
             .point = FromBullet(found->impact.point),
             .normal = FromBullet(found->impact.normal),
             .distance = found->impact.travel};
}

Vec3 Physics::WayOut(const Collider& collider, LayerMask layers) {
  const Space& space = simulation->CurrentSpace();
  const Proxy& stuck = *collider.proxy;
  // Starting at distance 0 lets through overlaps alone, whose distance is negative, and leaves a
  // zero move when there are none.
  Gap deepest{.normal = {0, 0, 0}, .distance = 0};
  space.VisitProxies(stuck.Extent(), [&](const Proxy& other) {
    // Skips the collider's own object and whatever hangs below it, which would otherwise push it
    // away from itself.
    if (other.IsTrigger() || !layers.Has(other.layer) || other.object.IsWithin(stuck.object)) return;
    VisitNearPieces(stuck, other, 0, [&](const PlacedConvex& piece, const PlacedConvex& obstacle) {
      const std::optional<Gap> gap = Measure(piece, obstacle, 0);
      if (gap && gap->distance < deepest.distance) deepest = *gap;
    });
  });
  // A normal of (0, 1, 0) at distance -0.2 gives a move of 0.2 up.
  return FromBullet(deepest.normal) * -deepest.distance;
}

Bounds Physics::Extent() { return simulation->CurrentSpace().Extent(); }

std::vector<Solid> Physics::SolidsWithin(const Bounds& bounds, const ColliderFilter& filter) {
  const auto accept = [&](const Proxy& proxy) { return Passes(proxy, filter); };
  std::vector<Solid> solids;
  simulation->CurrentSpace().VisitPieces(
      ToBullet(bounds), accept, [&](const PlacedConvex& piece) { solids.push_back(SolidOf(piece)); });
  return solids;
}

void Physics::FixedStep(float dt) { simulation->Step(dt); }

void Physics::Blend(float stepFraction) { simulation->Blend(stepFraction); }

void DefinePhysicsKinds(ComponentKinds& kinds) {
  kinds.Define<Body>("body");
  kinds.Define<Wheel>("wheel");
}

}  // namespace engine
