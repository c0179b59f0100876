/*
 * Ties an object to a Box2D body that exists from `OnShow` to `OnHide`. The setters store each
 * value in a field and pass it on to the body if there is one, so what is set while hidden takes
 * effect on showing. Poses travel both ways: `OnMoved` puts the body where the object was moved,
 * and `MoveObject` puts the object at a place it is given, with a flag that keeps the second from
 * setting off the first.
 */
#include "engine/physics2d/body2d.h"

#include <box2d/b2_body.h>

#include <cmath>

#include "engine/physics2d/space2d.h"

namespace engine {
namespace {

b2BodyType TypeOf(Body2D::Kind kind) {
  switch (kind) {
    case Body2D::Kind::dynamic:
      return b2_dynamicBody;
    case Body2D::Kind::kinematic:
      return b2_kinematicBody;
    case Body2D::Kind::still:
      return b2_staticBody;
  }
  return b2_staticBody;
}

constexpr Named<Body2D::Kind> kKinds[] = {{"dynamic", Body2D::Kind::dynamic},
                                          {"kinematic", Body2D::Kind::kinematic},
                                          {"static", Body2D::Kind::still}};

}  // namespace

Body2D::Body2D(Object& object, Kind kind) : Component(object), kind(kind) {}

Body2D::Body2D(Object& object, const DataNode& node)
    : Body2D(object, node.Choice("kind", kKinds, Kind::dynamic)) {
  // No body exists yet, so these setters just fill the fields that `OnShow` reads.
  SetFixedRotation(node.Get("fixed-rotation", false));
  SetDamping(node.Get("damping", 0.0f));
  if (damping < 0) node.Fail("damping", "must not be below 0");
  SetGravityScale(node.Get("gravity-scale", 1.0f));
  SetContinuous(node.Get("continuous", false));
}

Body2D::~Body2D() = default;

void Body2D::SetKind(Kind value) {
  kind = value;
  if (body) body->SetType(TypeOf(kind));
}

float Body2D::Mass() const { return body ? body->GetMass() : 0; }

// While shown the body's own velocity counts, since the field keeps what was last set or saved on
// hiding.
Vec2 Body2D::Velocity() const { return body ? FromBox2D(body->GetLinearVelocity()) : velocity; }

void Body2D::SetVelocity(Vec2 value) {
  if (kind == Kind::still) return;
  velocity = value;
  if (body) body->SetLinearVelocity(ToBox2D(value));
}

float Body2D::AngularVelocity() const {
  // Both sources are in radians, as Box2D wants them; degrees appear only in the public calls.
  return glm::degrees(body ? body->GetAngularVelocity() : angularVelocity);
}

void Body2D::SetAngularVelocity(float degreesPerSecond) {
  if (kind == Kind::still) return;
  angularVelocity = glm::radians(degreesPerSecond);
  if (body) body->SetAngularVelocity(angularVelocity);
}

void Body2D::AddImpulse(Vec2 impulse) {
  // A push on a hidden body is lost, not kept for later. The `true` wakes a sleeping body, which
  // would otherwise ignore it.
  if (body && kind == Kind::dynamic) body->ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
}

void Body2D::AddForce(Vec2 newtons) {
  if (body && kind == Kind::dynamic) body->ApplyForceToCenter(ToBox2D(newtons), true);
}

void Body2D::SetFixedRotation(bool value) {
  fixedRotation = value;
  if (body) body->SetFixedRotation(value);
}

void Body2D::SetDamping(float value) {
  damping = value;
  if (body) body->SetLinearDamping(value);
}

void Body2D::SetGravityScale(float value) {
  gravityScale = value;
  if (body) body->SetGravityScale(value);
}

void Body2D::SetContinuous(bool value) {
  continuous = value;
  if (body) body->SetBullet(value);
}

void Body2D::OnShow() {
  space = &Space2D::Of(object);
  TakeObjectsRotation();
  before = after = PlaceOfObject();
  // The body carries this component's address as its user data, which leads from the Box2D body
  // back here.
  body = &space->NewBody(TypeOf(kind), after, reinterpret_cast<uintptr_t>(this));
  body->SetFixedRotation(fixedRotation);
  body->SetLinearDamping(damping);
  body->SetGravityScale(gravityScale);
  body->SetBullet(continuous);
  body->SetLinearVelocity(ToBox2D(velocity));
  body->SetAngularVelocity(angularVelocity);
  space->AddMover(*this);
  // Colliders that were shown first stand on bodies of their own until now.
  object.ForEach<Collider2D>([](Collider2D& collider) {
    if (!collider.IsShown()) return;
    // Attached anew once `body` is set, so that the collider can move over to it.
    collider.Detach();
    collider.Attach();
  });
  space->WakeAround(*body);
}

void Body2D::OnHide() {
  // The velocities are saved while the body still exists, so that showing it again carries the
  // motion on.
  velocity = FromBox2D(body->GetLinearVelocity());
  angularVelocity = body->GetAngularVelocity();
  object.ForEach<Collider2D>([this](Collider2D& collider) {
    // Colliders let go before the body is destroyed, because Box2D destroys a body's fixtures
    // along with it.
    if (collider.carrier == body) collider.Detach();
  });
  space->RemoveMover(*this);
  space->DestroyBody(body);
  // A collider that stays is left standing where it is.
  if (object.IsActiveInTree()) {
    object.ForEach<Collider2D>([](Collider2D& collider) {
      if (collider.IsShown() && !collider.carrier) collider.Attach();
    });
  }
  // `space` is cleared before the call, so whatever runs from `Announce` finds this component
  // already without one.
  std::exchange(space, nullptr)->Announce();
}

void Body2D::OnMoved() {
  // Without the flag, a pose written by `MoveObject` would come back as a move from outside and
  // reset the body's transform.
  if (isMovingObject || !body) return;
  TakeObjectsRotation();
  before = after = PlaceOfObject();
  body->SetTransform(ToBox2D(after.position), after.angle);
  body->SetAwake(true);
  space->WakeAround(*body);
}

Body2D::Place Body2D::PlaceOf(const Object& object) {
  const Vec3 right = object.Right();
  // The angle is that of the object's right within the XY plane, in radians from -pi to pi: a
  // right of (0, 1) gives pi / 2.
  return {Vec2(object.Position()), std::atan2(right.y, right.x)};
}

Body2D::Place Body2D::PlaceOfObject() const { return PlaceOf(object); }

void Body2D::TakeObjectsRotation() {
  // The full rotation is kept beside its flat angle, so that a tilt out of the plane survives the
  // body's turning.
  baseRotation = object.Rotation();
  baseAngle = PlaceOfObject().angle;
}

void Body2D::MoveObject(const Place& place) {
  isMovingObject = true;
  // Turns by the difference from the base: taken at 30 degrees and now at 50, the object gets 20
  // on top of its base rotation. Starting from the base each time keeps rounding errors from
  // adding up.
  const Quat turn = glm::angleAxis(place.angle - baseAngle, kForward);
  // Box2D knows no depth, so the object's own z is kept.
  object.SetPose({Vec3(place.position, object.Position().z), glm::normalize(turn * baseRotation)});
  isMovingObject = false;
}

}  // namespace engine
