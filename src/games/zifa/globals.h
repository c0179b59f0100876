#pragma once

#include "engine/core/math.h"

namespace games::zifa {

/// The football game's constants. Distances are in metres and times in seconds.
struct Globals {
  static constexpr double EPSILON_INPUT = 0.1;
  /// A field player's home lies this far up the pitch from where he starts.
  static constexpr float initialDisplacement = 20;
  /// An idle goalkeeper runs out once the ball comes this near.
  static constexpr float maxDistanceFromPosition = 10;
  /// A rested player's stamina; stamina over it is the speed factor, held between the two bounds.
  static constexpr float STAMINA_DIVIDER = 64;
  static constexpr float STAMINA_MAX = 1;
  static constexpr float STAMINA_MIN = 0.5f;
  /// From the ball going out, or in, to the restart.
  static constexpr float periodToChangeState = 2;
  /// A player who has just acted cannot be chosen, nor take the ball, for this long.
  static constexpr float periodToBeSelectable = 0.5f;
  static constexpr float periodToPass = 1;
  static constexpr float periodToRemove = 3;
  static constexpr float distanceOtherPlayerForPass = 15;
  /// Along the shooter's forward for x and z; upward for y.
  static constexpr engine::Vec3 velocityShoot{30, 5, 30};
  static constexpr float speedTackle = 8;
  static constexpr float distanceToShoot = 20;
  static constexpr float staminaRecovery = 2;
  static constexpr float speedPlayer = 5.5f;
  static constexpr float periodSelectAgain = 0.5f;
  static constexpr float forceReleaseBall = 5000;
  static constexpr float minBallSpeedToJump = 5;
  static constexpr float jumpSpeedUp = 7;
  static constexpr float jumpSpeedDown = 4;
  static constexpr float distanceToBackOrigin = 10;
  static constexpr float perdiodToKickOff = 4;
  static constexpr float perdiodToThrowCPU = 3;
};

}  // namespace games::zifa
