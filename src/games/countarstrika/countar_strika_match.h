#pragma once

#include "engine/scene/object.h"

namespace engine {
class Camera;
}  // namespace engine

namespace games {

class CountarStrika;
class CounterAi;
class CounterManager;
class CsPlayerMovement;
class GameControls;

/// The team shooter as it is built: its window's controller, the match, the player and the bots.
struct CountarStrikaMatch {
  CountarStrika& window;
  CounterManager& manager;
  CsPlayerMovement& player;
  engine::Camera& camera;
};

/// Puts the map "countarstrika-map" into the game's root with the player, its camera and ten bots, and
/// wires them to the window. The map names its markers: five "tSpawn" and five "ctSpawn" for the bots, the
/// player's "terorSpawnPoint" and "antiTerrorSpawnPoint", and the "patrolPoint"s that bots walk between. How
/// the weapons fire and the bots move is in tuning/countarstrika.xml.
CountarStrikaMatch BuildCountarStrika(engine::Object& root, engine::Object& window,
                                      const GameControls& controls);

}  // namespace games
