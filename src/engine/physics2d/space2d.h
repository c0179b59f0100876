#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"

namespace engine {

inline b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox2D(const b2Vec2& vector) { return {vector.x, vector.y}; }

/// The inside of a world's `Physics2D`: the library's world, and who touches whom.
///
/// The library tells of contacts in the middle of its step, where nothing may be made or destroyed, so they
/// are only counted and written down there, and told to the `ContactListener`s after it.
class Space2D : b2ContactListener, b2ContactFilter {
 public:
  static Space2D& Of(const Object& member);

  Space2D();
  ~Space2D() override;

  b2Body& NewBody(b2BodyType type, const Body2D::Place& place, uintptr_t owner);
  void DestroyBody(b2Body*& body);
  void AddMover(Body2D& body) { movers.push_back(&body); }
  void RemoveMover(Body2D& body) { std::erase(movers, &body); }
  /// Wakes the bodies that may touch what has been put there, since sleeping ones look at nothing.
  void WakeAround(b2Body& moved);

  void Step(float dt);
  void Blend(float fraction);
  /// Tells of what began and ended since the last call. Listeners run nowhere else, so they may do anything.
  void Announce();

 private:
  struct Touch {
    const Object* low;
    const Object* high;
    bool isTrigger;
    int count;
  };
  struct News {
    Ref<Object> first;
    Ref<Object> second;
    void (ContactListener::*hear)(Object&);
    Vec2 point;  // where a beginning met
  };

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
  void Count(b2Contact& contact, int change);

 public:
  b2World world{{0, 0}};

 private:
  std::vector<Body2D*> movers;
  // An object may have several colliders, and a grid many boxes, but listeners hear of objects.
  std::vector<Touch> touches;
  std::vector<News> news;
  bool isAnnouncing = false;
};

}  // namespace engine
