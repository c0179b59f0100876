#pragma once

#include "tools/playtest/command.h"

namespace playtest {

/// `desktop [ITEM...]`: seats the player at the running desktop of the desk in use.
void Desktop(Game& game, Arguments& arguments);

}  // namespace playtest
