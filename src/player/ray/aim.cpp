#include "player/ray/aim.h"

#include "engine/physics/collider.h"
#include "player/hand/elbow_room.h"
#include "player/items/parts.h"
#include "player/town/item_info.h"

namespace player {
namespace {

using engine::Collider;
using engine::Hit;
using engine::Object;
using engine::Vec3;

constexpr float kReach = 3;
// Of two neighbours the nearer to the crosshair wins, so the narrow cast is heeded first. The wide one sweeps
// all that the narrow one does, so where it meets nothing the narrow one is spared.
constexpr float kNarrowMiss = 0.025f, kWideMiss = 0.06f;
constexpr float kSmallWidth = 0.6f;

bool IsUsable(const Object& object) { return object.Get<Parts>() || object.Get<ItemInfo>(); }

/// Whether other things stand on it.
bool IsSurface(const Object& object) {
  const Parts* part = object.Get<Parts>();
  return part && !part->item.clampname.empty();
}

bool IsSmall(const Collider& collider) {
  const Vec3 size = collider.WorldBounds().Size();
  return std::max(size.x, size.z) < kSmallWidth;
}

Object* NearlyAimedAt(const Object& cam, const Object* backdrop) {
  engine::Physics& physics = engine::Physics::Of(cam);
  const engine::Ray sight{cam.Position(), cam.Forward()};
  const engine::ColliderFilter isWanted = [backdrop](const Collider& collider) {
    return &collider.object != backdrop && IsUsable(collider.object) && IsSmall(collider);
  };
  const auto cast = [&](float radius) {
    return physics.SphereCast(sight, radius, kReach - radius, WorldLayers(), isWanted);
  };
  const auto uncovered = [&](const Hit& near) {
    const std::optional<Hit> cover = physics.Linecast(sight.origin, near.point, WorldLayers());
    return !cover || cover->object == near.object;
  };
  const std::optional<Hit> wide = cast(kWideMiss);
  if (!wide) return nullptr;
  if (const std::optional<Hit> narrow = cast(kNarrowMiss); narrow && uncovered(*narrow))
    return narrow->object.Get();
  if (uncovered(*wide)) return wide->object.Get();
  return nullptr;
}

}  // namespace

Object* AimedAt(const Object& cam, const std::optional<Hit>& hit) {
  Object* exact = hit && hit->distance <= kReach && IsUsable(*hit->object) ? hit->object.Get() : nullptr;
  if (exact && !IsSurface(*exact)) return exact;
  Object* near = NearlyAimedAt(cam, exact);
  return near ? near : exact;
}

}  // namespace player
