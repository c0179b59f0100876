#include "engine/physics/body.h"

namespace engine {

Body::Body(Object& object, float mass) : Component(object), mass(mass) {}

Body::Body(Object& object, const DataNode& node) : Body(object, node.Get("mass", 1.0f)) {
  kinematic = node.Get("kinematic", false);
}

void Body::SetKinematic(bool value) { kinematic = value; }
bool Body::IsKinematic() const { return kinematic; }
float Body::Mass() const { return mass; }
Vec3 Body::Velocity() const { return velocity; }
void Body::SetVelocity(Vec3 value) { velocity = value; }

}  // namespace engine
