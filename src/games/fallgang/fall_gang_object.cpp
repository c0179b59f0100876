/*
 * Remembers where a thing of the course stood when it started, and puts it back there at rest when
 * the game is quitted. The bean takes another path, through its out-of-bounds volume, and the
 * kinds that models may name are registered here as well.
 */
#include "games/fallgang/fall_gang_object.h"

#include "engine/physics/body.h"
#include "engine/scene/component_kinds.h"
#include "games/fallgang/course.h"
#include "games/fallgang/player_out_of_bounds.h"

namespace games {

FallGangObject::FallGangObject(engine::Object& object, bool isPlayer, PlayerOutOfBounds* playerOutOfBounds)
    : Component(object), isPlayer(isPlayer), playerOutOfBounds(playerOutOfBounds) {}

FallGangObject::FallGangObject(engine::Object& object, const engine::DataNode&) : FallGangObject(object) {}

void FallGangObject::Start() {
  startPos = object.Position();
  transRot = engine::EulerAngles(object.Rotation());
  posSaved = true;
}

void FallGangObject::Backup() {
  // Before Start the saved place is still zero, and restoring it would throw the thing to the
  // origin.
  if (!posSaved) return;
  if (isPlayer) {
    // The bean is made of several bodies that must move together, so the volume does it; without a
    // volume it stays where it is.
    if (playerOutOfBounds) playerOutOfBounds->ResPawnForce();
    return;
  }
  object.SetPosition(startPos);
  object.SetRotation(engine::Euler(transRot));
  // What was swinging or sliding starts again from rest.
  if (engine::Body* body = object.Get<engine::Body>(); body && !body->IsKinematic()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

void DefineFallGangKinds(engine::ComponentKinds& kinds) {
  kinds.Define<FallGangObject>("fallgang-object");
  kinds.Define<CourseSpinner>("fallgang-spinner");
  kinds.Define<CourseMover>("fallgang-mover");
}

}  // namespace games
