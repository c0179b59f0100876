#pragma once

#include "engine/navigation/nav_mesh.h"
#include "tools/playtest/game.h"

namespace playtest {

/// The ground as the player finds it now. A shut door that is not locked is no obstacle, unless it is the
/// goal.
engine::NavMesh PlayersGround(const engine::Object& goal);

/// Strokes the look pad until the view has come to rest at that pitch and yaw.
void TurnTo(Game& game, engine::Vec2 angles);
void LookAt(Game& game, const engine::Object& thing);

/// Steers with both thumbs, opening doors on the way, until the thing is in reach and under the crosshair.
void WalkTo(Game& game, const engine::Object& thing);

}  // namespace playtest
