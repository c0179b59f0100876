#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace player {

/// The belonging or fixture within reach that the player means, or none. `hit` is what lies exactly under
/// the crosshair. A thumb aims roughly, so a near miss of a small thing counts, rather than the wall behind
/// it or the desk under it.
engine::Object* AimedAt(const engine::Object& cam, const std::optional<engine::Hit>& hit);

}  // namespace player
