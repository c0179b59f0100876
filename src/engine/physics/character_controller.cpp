/*
 * Moves a character by handing each move to a short-lived Walker, then keeps what must outlast it:
 * the ground height, the velocity and the position it left the object at. The proxy stands for the
 * character in the simulation, and is there from OnShow to OnHide.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/bullet/simulation.h"
#include "engine/physics/bullet/walker.h"
#include "engine/scene/time.h"

namespace engine {

CharacterController::CharacterController(Object& object, const Shape& shape)
    : Component(object), shape(shape) {
  const ColliderPiece capsule{CapsuleShape{shape.radius, shape.height}, {Center()}};
  proxy = std::make_unique<Proxy>(*this, std::make_shared<const std::vector<ColliderPiece>>(1, capsule),
                                  Proxy::Role::character);
  HearMovesUntilPlaceIsRead();  // as the simulation does, when it next follows its object
}

CharacterController::~CharacterController() = default;

void CharacterController::Move(Vec3 offset) {
  if (!IsShown()) return;
  // After a teleport the old ground height is dropped, or the walker would measure steps from
  // ground that is no longer below.
  const bool wasTeleported = object.Position() != lastPosition;
  Walker walker(proxy->simulation->CurrentSpace(), *proxy, shape,
                wasTeleported ? std::nullopt : groundHeight);
  walker.Free();
  // Taken after Free, so being pushed out of an overlap does not count as velocity.
  const Vec3 start = walker.feet;
  walker.Move(offset);

  const float dt = Time::Instance->Delta();
  velocity = dt > 0 ? (walker.feet - start) / dt : Vec3(0);
  groundHeight = walker.groundHeight;
  object.SetPosition(walker.feet);
  // Read back from the object, so that the next comparison is with exactly what Position returns.
  lastPosition = object.Position();
}

void CharacterController::OnShow() { Simulation::Of(object).Add(*proxy); }

void CharacterController::OnHide() { proxy->simulation->Remove(*proxy); }

void CharacterController::OnMoved() { proxy->simulation->NoteMoved(*proxy); }

void CharacterController::OnRearranged() { proxy->simulation->NoteRearranged(*proxy); }

}  // namespace engine
