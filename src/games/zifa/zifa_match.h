#pragma once

#include "engine/scene/object.h"

namespace games {
class GameControls;
}  // namespace games

namespace games::zifa {

class InGame;

/// Puts the floodlit pitch "zifa-stadium" into the game's root with the ball, the two sides of seven, the
/// goals, touch lines and goal lines with their spots and volumes, the marker, the clock, the score line,
/// the sounds and the following camera, and wires them and the match to the window.
InGame& BuildZifa(engine::Object& root, engine::Object& window, const GameControls& controls);

}  // namespace games::zifa
