/*
 * Brings the whole bean back to the reset point, either when a part of it touches the water or
 * when quitting asks for it. The bodies are held kinematic while they are moved, then let go with
 * a velocity again.
 */
#include "games/fallgang/player_out_of_bounds.h"

#include "engine/physics/active_ragdoll.h"
#include "engine/physics/body.h"

namespace games {

PlayerOutOfBounds::PlayerOutOfBounds(engine::Object& volume, engine::ActiveRagdoll& ragdoll,
                                     engine::Object& resetPoint, engine::Object& cam,
                                     bool instantCameraUpdate)
    : Component(volume),
      resetPoint(resetPoint),
      cam(cam),
      instantCameraUpdate(instantCameraUpdate),
      ragdoll(ragdoll) {}

void PlayerOutOfBounds::OnTriggerEnter(engine::Object& other) {
  engine::ActiveRagdoll* bean = ragdoll.Get();
  // One limb is enough to set this off, and the flag turns away other limbs that report contact
  // during the respawn.
  if (checkedTrigger || !bean || other.GetLayer() != engine::Layer::Named(bean->layer)) return;
  fellIn.Raise(other.Position());
  checkedTrigger = true;
  ResPawnForce();
  checkedTrigger = false;
}

void PlayerOutOfBounds::ResPawnForce() {
  engine::ActiveRagdoll* bean = ragdoll.Get();
  if (!bean) return;
  for (engine::Body* body : bean->Bodies()) {
    velocity = body->Velocity();
    body->SetKinematic(true);
  }
  engine::Object& root = bean->Root();
  // Measured before anything moves, so that the camera can be set at the same distance afterwards.
  const engine::Vec3 cameraOffset = cam.Position() - root.Position();
  // The limbs are the root's siblings, so they go along with it and the bean comes back whole.
  const engine::Vec3 shift = -root.LocalPosition();
  // A root at local (1, 0, 2) gives a shift of (-1, 0, -2): the root lands on zero, and a limb at
  // (1, 1, 2) on (0, 1, 0).
  for (engine::Body* body : bean->Bodies())
    body->object.SetLocalPosition(body->object.LocalPosition() + shift);
  bean->object.SetPosition(resetPoint.Position());
  for (engine::Body* body : bean->Bodies()) {
    body->SetKinematic(false);
    body->SetVelocity(velocity);
  }
  if (instantCameraUpdate) cam.SetPosition(root.Position() + cameraOffset);
}

}  // namespace games
