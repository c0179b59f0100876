/*
 * Queues the proxies whose objects moved, and brings their shape, pose and place in the space up
 * to date only when a step, a blend or a query needs them. A step then advances the dynamics in
 * slices, examines the contacts of whatever moved after each, and announces them once at the end.
 */
#include "engine/physics/bullet/simulation.h"

#include <algorithm>

#include "engine/physics/physics.h"

namespace engine {

Simulation& Simulation::Of(const Object& member) { return *Physics::Of(member).simulation; }

void Simulation::Add(Proxy& proxy) {
  proxy.simulation = this;
  proxy.id = ++lastId;
  NoteRearranged(proxy);
}

// The ends are announced at once, since an object that is being destroyed cannot be read any later.
void Simulation::Remove(Proxy& proxy) {
  contacts.Remove(proxy);
  SetMotion(proxy, nullptr);
  space.Remove(proxy);
  // From the back, where it has just been put unless it was stale before.
  stale.erase(std::find(stale.rbegin(), stale.rend(), &proxy).base() - 1);
  proxy.isStale = false;
  proxy.simulation = nullptr;
  contacts.Announce();
}

void Simulation::Ready(Proxy& proxy) {
  if (!proxy.compound) proxy.compound = compounds.Get(proxy.pieces, proxy.object.Scale());
}

void Simulation::NoteMoved(Proxy& proxy) {
  // The flag lets a proxy into the list once, however often it moves before `FollowObjects`
  // empties it.
  if (!proxy.isMovingObject && !std::exchange(proxy.isStale, true)) stale.push_back(&proxy);
}

void Simulation::NoteRearranged(Proxy& proxy) {
  // `CanMeet` judges by these copies, so they are renewed before contacts are ended.
  proxy.layer = proxy.object.GetLayer();
  proxy.collidingLayers = Layers::Instance->CollidingWith(proxy.layer);
  contacts.EndRuledOut(proxy);
  NoteMoved(proxy);
}

void Simulation::Reshape(Proxy& proxy) {
  proxy.compound = compounds.Get(proxy.pieces, proxy.object.Scale());
  // Else it is put in its place as it follows its object.
  if (proxy.isStale) return;
  space.Put(proxy);
  contacts.Mark(proxy);
  if (Motion* motion = proxy.motion; motion && motion->awake) {
    // A new shape can shift the centre of mass, where the rigid body stands: with an unturned pose
    // at height 2 and a centre 0.5 up, it goes to 2.5.
    motion->rigid.setWorldTransform(proxy.pose * Translation(motion->CenterOfMass()));
    motion->Weigh(motion->mass);
  }
  dynamics.Wake(proxy);
  dynamics.WakeTouching(proxy);
}

void Simulation::SetMotion(Proxy& proxy, Motion* motion) {
  // Given the motion it already has, this drops it and links it again, so a change of `kinematic`
  // takes effect.
  if (proxy.motion) {
    dynamics.Drop(*proxy.motion);
    proxy.motion->proxy = nullptr;
  }
  proxy.motion = motion;
  if (motion) motion->proxy = &proxy;
  contacts.EndRuledOut(proxy);
  NoteMoved(proxy);
}

const Space& Simulation::CurrentSpace() {
  FollowObjects();
  return space;
}

void Simulation::FollowObjects() {
  // Nothing may be queued during this loop, since growing the list would invalidate the iteration.
  for (Proxy* proxy : stale) FollowObject(*proxy);
  stale.clear();
}

void Simulation::FollowObject(Proxy& proxy) {
  proxy.isStale = false;
  const Object& object = proxy.object;
  // A character ignores its object's scale and rotation, and follows its position alone.
  const Vec3 scale = proxy.IsCharacter() ? Vec3(1) : object.Scale();
  if (!proxy.compound || !proxy.compound->Fits(scale)) proxy.compound = compounds.Get(proxy.pieces, scale);
  proxy.pose = ToBullet(Pose{object.Position(), proxy.IsCharacter() ? Quat() : object.Rotation()});
  space.Put(proxy);
  contacts.Mark(proxy);
  if (proxy.IsDynamic()) dynamics.Restart(proxy);
  if (!proxy.IsCharacter()) dynamics.WakeTouching(proxy);
}

void Simulation::Step(float dt) {
  FollowObjects();
  contacts.Examine();
  const int slices = dynamics.BeginStep(dt);
  for (int slice = 0; slice < slices; ++slice) {
    // With no slices the loop is skipped, so this never divides by zero.
    dynamics.Advance(dt / static_cast<float>(slices), moved);
    ExamineMoved();
  }
  dynamics.EndStep(moved);
  ExamineMoved();
  contacts.Announce();
}

void Simulation::ExamineMoved() {
  for (Proxy* proxy : moved) contacts.Mark(*proxy);
  moved.clear();
  contacts.Examine();
}

void Simulation::Blend(float fraction) {
  FollowObjects();
  dynamics.Blend(fraction);
}

}  // namespace engine
