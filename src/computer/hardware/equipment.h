#pragma once

#include "player/desk/table.h"

// What the computer's equipment does on a desk, and at the player's touch.
namespace computer {

class Case;

/// Lets the computer follow what comes to a desk and what leaves it.
void WatchDesk(player::Table& table);
/// None for a desk without one.
Case* CaseOn(const player::Table& table);

/// F opens the case, and C switches it on or off.
void UseCase(player::Parts& part);
/// F sits down at it.
void UseMonitor(player::Parts& part);

}  // namespace computer
