#include "engine/physics2d/space2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <functional>

#include "engine/physics2d/physics2d.h"

namespace engine {
namespace {

// The library's own advice for games, which its solver converges on well at a step of 0.02 s.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Enough for a busy game's contacts and moving bodies, so that telling of them, or showing a pooled copy
// again, does not allocate.
constexpr std::size_t kExpectedTouches = 128;
constexpr std::size_t kExpectedMovers = 256;

Collider2D& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

/// Where two shapes that have begun to touch first met.
Vec2 MeetingPoint(b2Contact& contact, bool isTrigger) {
  if (!isTrigger && contact.GetManifold()->pointCount > 0) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    Vec2 sum;
    const int count = contact.GetManifold()->pointCount;
    for (int i = 0; i < count; ++i) sum += FromBox2D(manifold.points[i]);
    return sum / static_cast<float>(count);
  }
  // A trigger has no points of contact: the middle of where their extents overlap stands for one.
  const b2AABB& first = contact.GetFixtureA()->GetAABB(contact.GetChildIndexA());
  const b2AABB& second = contact.GetFixtureB()->GetAABB(contact.GetChildIndexB());
  return (FromBox2D(b2Max(first.lowerBound, second.lowerBound)) +
          FromBox2D(b2Min(first.upperBound, second.upperBound))) *
         0.5f;
}

/// Wakes every sleeping body with a shape in the box.
class Waker : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    b2Body& body = *fixture->GetBody();
    if (body.GetType() != b2_staticBody && !body.IsAwake()) body.SetAwake(true);
    return true;
  }
};

}  // namespace

Space2D& Space2D::Of(const Object& member) { return *Physics2D::Of(member).space; }

Space2D::Space2D() {
  world.SetContactListener(this);
  world.SetContactFilter(this);
  movers.reserve(kExpectedMovers);
  touches.reserve(kExpectedTouches);
  news.reserve(kExpectedTouches);
}

Space2D::~Space2D() = default;

b2Body& Space2D::NewBody(b2BodyType type, const Body2D::Place& place, uintptr_t owner) {
  b2BodyDef definition;
  definition.type = type;
  definition.position = ToBox2D(place.position);
  definition.angle = place.angle;
  definition.userData.pointer = owner;
  return *world.CreateBody(&definition);
}

void Space2D::DestroyBody(b2Body*& body) { world.DestroyBody(std::exchange(body, nullptr)); }

void Space2D::WakeAround(b2Body& moved) {
  b2AABB extent;
  bool hasShape = false;
  for (const b2Fixture* fixture = moved.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      const b2AABB& own = fixture->GetAABB(child);
      if (hasShape) {
        extent.Combine(own);
      } else {
        extent = own;
      }
      hasShape = true;
    }
  }
  if (!hasShape) return;
  Waker waker;
  world.QueryAABB(&waker, extent);
}

void Space2D::Step(float dt) {
  for (Body2D* mover : movers) mover->before = mover->after;
  world.Step(dt, kVelocityIterations, kPositionIterations);
  // Putting an object in place may show or hide others, and with them bodies.
  for (std::size_t i = 0; i < movers.size(); ++i) {
    Body2D& mover = *movers[i];
    mover.after = {FromBox2D(mover.body->GetPosition()), mover.body->GetAngle()};
    if (mover.after != mover.before) mover.MoveObject(mover.after);
  }
  Announce();
}

void Space2D::Blend(float fraction) {
  for (std::size_t i = 0; i < movers.size(); ++i) {
    const Body2D& mover = *movers[i];
    if (mover.after == mover.before) continue;
    movers[i]->MoveObject({Lerp(mover.before.position, mover.after.position, fraction),
                           Lerp(mover.before.angle, mover.after.angle, fraction)});
  }
}

// A trigger notices bodies, but no other trigger, and nothing that stands still.
bool Space2D::ShouldCollide(b2Fixture* first, b2Fixture* second) {
  const Collider2D& one = ColliderOf(*first);
  const Collider2D& another = ColliderOf(*second);
  if (one.IsTrigger() && (another.IsTrigger() || second->GetBody()->GetType() == b2_staticBody)) return false;
  if (another.IsTrigger() && first->GetBody()->GetType() == b2_staticBody) return false;
  if (!Layers::Instance->CollidingWith(one.layer).Has(another.layer)) return false;
  return !one.object.IsWithin(another.object) && !another.object.IsWithin(one.object);
}

void Space2D::BeginContact(b2Contact* contact) { Count(*contact, 1); }

void Space2D::EndContact(b2Contact* contact) { Count(*contact, -1); }

void Space2D::Count(b2Contact& contact, int change) {
  const Collider2D& one = ColliderOf(*contact.GetFixtureA());
  const Collider2D& another = ColliderOf(*contact.GetFixtureB());
  const bool isTrigger = one.IsTrigger() || another.IsTrigger();
  const auto [low, high] = std::minmax<const Object*>({&one.object, &another.object}, std::less());
  const auto touch = std::ranges::find_if(touches, [&](const Touch& each) {
    return each.low == low && each.high == high && each.isTrigger == isTrigger;
  });
  if (change > 0) {
    if (touch != touches.end()) {
      ++touch->count;
      return;
    }
    touches.push_back({low, high, isTrigger, 1});
    news.push_back({one.object, another.object,
                    isTrigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnContactBegin,
                    MeetingPoint(contact, isTrigger)});
    return;
  }
  if (touch == touches.end() || --touch->count > 0) return;
  *touch = touches.back();
  touches.pop_back();
  news.push_back({one.object, another.object,
                  isTrigger ? &ContactListener::OnTriggerExit : &ContactListener::OnContactEnd});
}

// What a listener brings about joins the end of the news, so each end still follows its beginning.
void Space2D::Announce() {
  if (std::exchange(isAnnouncing, true)) return;
  for (std::size_t i = 0; i < news.size(); ++i) {
    const News item = news[i];
    if (!item.first || !item.second) continue;
    if (item.hear == &ContactListener::OnContactBegin || item.hear == &ContactListener::OnTriggerEnter) {
      const Vec3 point(item.point, item.first->Position().z);
      item.first->ForEach<ContactListener>(
          [&](ContactListener& listener) { listener.OnContactPoint(*item.second, point); });
      item.second->ForEach<ContactListener>(
          [&](ContactListener& listener) { listener.OnContactPoint(*item.first, point); });
      if (!item.first || !item.second) continue;
    }
    item.first->ForEach<ContactListener>(
        [&](ContactListener& listener) { (listener.*item.hear)(*item.second); });
    if (!item.first || !item.second) continue;
    item.second->ForEach<ContactListener>(
        [&](ContactListener& listener) { (listener.*item.hear)(*item.first); });
  }
  news.clear();
  isAnnouncing = false;
}

}  // namespace engine
