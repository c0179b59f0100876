#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace playtest {

/// Where to put the crosshair for it to be on the thing, from an eye at most `reach` away. None when the
/// thing is hidden or too far. One with no collider is aimed at by its origin.
std::optional<engine::Vec3> AimAt(const engine::Object& thing, engine::Vec3 eye, float reach = 1000);

/// Where the player could stand with the thing well in reach: on the floor and at arm's length first, and of
/// those the nearest to `from`. For a place it is the place itself.
std::vector<engine::Vec3> SpotsBefore(const engine::Object& thing, engine::NavMesh& ground,
                                      engine::Vec3 from);

/// The pitch and the yaw that look along a direction.
engine::Vec2 AnglesAlong(engine::Vec3 direction);

/// The pitch and the yaw with which the player, where they stand, faces a thing or what lies beyond a place.
engine::Vec2 AnglesToward(const engine::Object& thing);

}  // namespace playtest
