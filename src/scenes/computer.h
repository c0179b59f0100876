#pragma once

#include "engine/scene/object.h"

namespace scenes {

/// The computers' screen, the seat before it and the case's panel. Follows the HUD and the bag.
void AddComputer(engine::Object& root);
/// Puts every application on the desktop.
void AddApplications();
/// Puts every site into the browser, in the order of the start page.
void AddSites();
/// Puts the games inside the computer on the desktop, each in a world of its own.
void AddGames();

}  // namespace scenes
