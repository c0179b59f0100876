#pragma once

#include <vector>

#include "engine/physics/bullet/contacts.h"

namespace engine {

/// The inside of a world's `Physics`: it keeps the proxies and their objects in step with each other.
class Simulation {
 public:
  static Simulation& Of(const Object& member);

  void Add(Proxy& proxy);
  void Remove(Proxy& proxy);
  void NoteMoved(Proxy& proxy);
  void NoteRearranged(Proxy& proxy);
  /// Builds its shape anew from its pieces, where it stands.
  void Reshape(Proxy& proxy);
  /// Builds the shape of a hidden proxy now, so that showing it later builds nothing.
  void Ready(Proxy& proxy);
  /// Gives the proxy a body or takes it away. Also for a body that became kinematic, or ceased to be.
  void SetMotion(Proxy& proxy, Motion* motion);
  void Wake(Proxy& proxy) { dynamics.Wake(proxy); }

  /// The space, with everything where its object is now.
  const Space& CurrentSpace();
  void Step(float dt);
  void Blend(float fraction);

 private:
  void FollowObjects();
  void FollowObject(Proxy& proxy);
  void ExamineMoved();

  CompoundCache compounds;
  Space space;
  Dynamics dynamics{space};
  Contacts contacts{space, dynamics};
  std::vector<Proxy*> stale;
  std::vector<Proxy*> moved;
  int lastId = 0;
};

}  // namespace engine
