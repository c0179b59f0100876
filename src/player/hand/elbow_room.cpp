/*
 * Follows the physics engine's way out of an overlap step by step, and restores the starting
 * position if the last step still leaves one.
 */
#include "player/hand/elbow_room.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace player {
namespace {

using engine::Vec3;

constexpr int kMostMoves = 6;
constexpr float kHarmlessOverlap = 0.0005f;

}  // namespace

engine::LayerMask WorldLayers() { return engine::LayerMask::AllBut({"Player", "Hand", "Buildable"}); }

bool MakeElbowRoom(engine::Object& object) {
  const auto& collider = object.Require<engine::Collider>();
  const Vec3 start = object.Position();
  // Six moves can succeed. The seventh pass only checks the sixth, since its own move is undone
  // below.
  for (int move = 0; move <= kMostMoves; ++move) {
    const Vec3 way = engine::Physics::Of(object).WayOut(collider, WorldLayers());
    if (glm::length(way) < kHarmlessOverlap) return true;
    object.SetPosition(object.Position() + way);
  }
  object.SetPosition(start);
  return false;
}

}  // namespace player
