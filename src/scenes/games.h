#pragma once

#include "engine/scene/object.h"

namespace scenes {

/// Puts every game inside the computer under `parent`, with its window. Follows the applications.
void AddGames(engine::Object& parent);

}  // namespace scenes
