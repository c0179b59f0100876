/*
 * Answers casts and point queries on the plane by walking the library's world with a callback, and
 * passes gravity, steps and blending on to Space2D. Both callbacks skip triggers and layers that
 * were not asked for, and get from a fixture to its object through the collider pointer in the
 * fixture's user data.
 */
#include "engine/physics2d/physics2d.h"

#include <box2d/b2_fixture.h>

#include "engine/physics2d/space2d.h"
#include "engine/scene/component_kinds.h"

namespace engine {
namespace {

const Collider2D& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<const Collider2D*>(fixture.GetUserData().pointer);
}

bool IsSolidOn(b2Fixture& fixture, LayerMask layers) {
  return !fixture.IsSensor() && layers.Has(ColliderOf(fixture).object.GetLayer());
}

class Nearest : public b2RayCastCallback {
 public:
  explicit Nearest(LayerMask layers) : layers(layers) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    // Returning -1 makes the cast go on as if the fixture were not there.
    if (!IsSolidOn(*fixture, layers)) return -1;
    hit = Hit2D{ColliderOf(*fixture).object, FromBox2D(point), FromBox2D(normal), fraction};
    // Fixtures come in no set order. Returning the fraction cuts the ray off there, so a later
    // report cannot be farther and the last one kept is the nearest.
    return fraction;
  }

  const LayerMask layers;
  std::optional<Hit2D> hit;
};

class Holder : public b2QueryCallback {
 public:
  Holder(b2Vec2 point, LayerMask layers) : point(point), layers(layers) {}

  bool ReportFixture(b2Fixture* fixture) override {
    // The query goes by extents alone, so TestPoint decides; true goes on to the next fixture.
    if (!IsSolidOn(*fixture, layers) || !fixture->TestPoint(point)) return true;
    found = &ColliderOf(*fixture).object;
    return false;
  }

  const b2Vec2 point;
  const LayerMask layers;
  Object* found = nullptr;
};

}  // namespace

Physics2D::Physics2D() : space(std::make_unique<Space2D>()) {}

Physics2D::~Physics2D() = default;

Vec2 Physics2D::Gravity() const { return FromBox2D(space->world.GetGravity()); }

void Physics2D::SetGravity(Vec2 value) { space->world.SetGravity(ToBox2D(value)); }

std::optional<Hit2D> Physics2D::Raycast(Vec2 from, Vec2 to, LayerMask layers) {
  // The library cannot cast along a line of no length.
  if (from == to) return std::nullopt;
  Nearest nearest(layers);
  space->world.RayCast(&nearest, ToBox2D(from), ToBox2D(to));
  return nearest.hit;
}

Object* Physics2D::SolidAt(Vec2 point, LayerMask layers) {
  Holder holder(ToBox2D(point), layers);
  b2AABB box;
  box.lowerBound = ToBox2D(point);
  box.upperBound = ToBox2D(point);
  space->world.QueryAABB(&holder, box);
  return holder.found;
}

void Physics2D::FixedStep(float dt) { space->Step(dt); }

void Physics2D::Blend(float stepFraction) { space->Blend(stepFraction); }

void DefinePhysics2DKinds(ComponentKinds& kinds) {
  kinds.Define<Body2D>("body2d");
  kinds.Define<Collider2D>("collider2d");
}

}  // namespace engine
