#include "engine/physics/wheel.h"

#include <utility>

#include "engine/data/data_node.h"
#include "engine/physics/body.h"
#include "engine/physics/bullet/axles.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

Wheel::Shape ShapeFrom(const DataNode& node) {
  Wheel::Shape shape;
  shape.radius = node.Get("radius", shape.radius);
  shape.suspension = node.Get("suspension", shape.suspension);
  shape.grip = node.Get("grip", shape.grip);
  shape.rollInfluence = node.Get("roll-influence", shape.rollInfluence);
  if (shape.radius <= 0) node.Fail("radius", "must be more than 0");
  if (shape.suspension <= 0) node.Fail("suspension", "must be more than 0");
  return shape;
}

}  // namespace

Wheel::Wheel(Object& object, const Shape& shape) : Component(object), shape(shape) {}

Wheel::Wheel(Object& object, const DataNode& node) : Wheel(object, ShapeFrom(node)) {}

Wheel::~Wheel() { OnHide(); }

bool Wheel::IsGrounded() const { return isGrounded; }

Pose Wheel::WorldPose() const {
  if (!body) return object.GetPose();
  // The body's object is itself put between its poses before and after the last step.
  const float fraction = Stage::Instance->FixedStepFraction();
  const Vec3 position = Lerp(stepPose.position, lastPose.position, fraction);
  const Quat rotation = Slerp(stepPose.rotation, lastPose.rotation, fraction);
  const Pose on = body->object.GetPose();
  return {on.position + on.rotation * position, on.rotation * rotation};
}

float Wheel::Rpm() const { return rpm; }

void Wheel::OnShow() {
  body = object.GetAbove<Body>();
  if (!body) return;
  const Pose on = body->object.GetPose();
  const Quat toBody = glm::inverse(on.rotation);
  stepPose = lastPose = {toBody * (object.Position() - on.position), toBody * object.Rotation()};
  body->AxlesOf().Add(*this);
  body->WakeWith(*this);
}

void Wheel::OnHide() {
  if (Body* own = body.Get()) own->AxlesOf().Remove(*this);
  body = nullptr;
  isGrounded = false;
  rpm = 0;
}

void Wheel::SetSteerAngle(float degrees) {
  if (degrees != steerAngle) Wake();
  steerAngle = degrees;
}

void Wheel::SetMotorTorque(float newtonMetres) {
  if (newtonMetres != 0) Wake();
  motorTorque = newtonMetres;
}

// A body at rest sleeps, and would neither drive off nor turn its tyres until it woke. While it sleeps its
// wheels stand where they are, so a wheel rests as well until the body wakes or it is driven or steered.
void Wheel::FixedUpdate(float /*dt*/) {
  stepPose = lastPose;
  if (!body) return Rest();
  if (motorTorque != 0 || std::exchange(steeredAngle, steerAngle) != steerAngle) body->WakeUp();
  if (body->IsSleeping()) Rest();
}

}  // namespace engine
