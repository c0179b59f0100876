#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Turns an upper bone, and the lower bone that hangs from it, so that a point fixed to the lower one
/// reaches the target, as an arm reaches for a handle. Out of reach, the two point straight at it. The
/// joint between them bends toward the hint, as an elbow bends outward and down.
void ReachWithTwoBones(Object& upper, Object& lower, Vec3 endOnLower, Vec3 target, Vec3 bendToward);

}  // namespace engine
