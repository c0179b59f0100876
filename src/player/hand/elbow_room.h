#pragma once

#include "engine/scene/object.h"

namespace player {

/// All but the player and what the player carries.
engine::LayerMask WorldLayers();

/// Slides an object out of the walls and things that it is stuck in. Where there is no room for it nearby,
/// it stays as it is, and the answer is false.
bool MakeElbowRoom(engine::Object& object);

}  // namespace player
