#pragma once

#include "player/items/parts.h"

// Sleeping, and what takes the player out of play for a moment behind the fade.
namespace player {

/// Starts a visit to a toilet, or refuses it while the urge is too small.
bool TryToilet();
/// The hygiene that a bathtub of so many stars gives.
int DrawShowerGain(float stars);

// The actions of placed objects
void UseToilet(Parts& toilet);
void UseBathtub(Parts& bathtub);
void UseBed(Parts& bed);

}  // namespace player
