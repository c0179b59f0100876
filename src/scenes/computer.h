#pragma once

#include "engine/scene/object.h"

namespace scenes {

/// The computers' screen, the seat before it and the case's panel. Follows the HUD and the bag.
void AddComputer(engine::Object& root);
/// Puts every application on the desktop.
void AddApplications();

}  // namespace scenes
