#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <memory>

#include "engine/physics/body.h"
#include "engine/physics/bullet/proxy.h"

namespace engine {

class Joint;

/// A joint as the simulation sees it: a constraint between its body and another, or the world.
struct Link {
  Link(Joint& joint, Body& own, Body* other) : joint(joint), own(own), other(other), toWorld(!other) {}
  ~Link();

  /// Each is none once its body has gone.
  Motion* Own() const;
  Motion* Other() const;
  /// The body at the other end from that one, if there is one.
  Motion* PartnerOf(const Motion& motion) const;
  /// Readies the constraint for a slice of a step, making it once both bodies are in the world. A body
  /// that is not awake holds still. False when it cannot be solved yet.
  bool Prepare(float dt);

  Joint& joint;
  const Ref<Body> own;
  const Ref<Body> other;
  const bool toWorld;
  std::unique_ptr<btTypedConstraint> constraint;

 private:
  void Build(Motion& first, Motion* second);
};

/// Whether a joint holds the two together, so that they never meet.
bool AreJoined(const Motion& first, const Motion& second);

}  // namespace engine
