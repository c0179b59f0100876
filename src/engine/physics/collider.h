#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

struct BoxShape {
  Vec3 size{1};
};
struct SphereShape {
  float radius = 0.5f;
};
/// Stands along Y; the height includes both caps.
struct CapsuleShape {
  float radius = 0.5f;
  float height = 2;
};
/// The convex wrap of some points.
struct HullShape {
  std::vector<Vec3> points;
};
/// Three corners for each triangle. Each costs as much as a box does, so keep them few.
struct MeshShape {
  std::vector<Vec3> corners;
};

/// One solid piece, placed relative to its object.
struct ColliderPiece {
  std::variant<BoxShape, SphereShape, CapsuleShape, HullShape, MeshShape> shape;
  Pose pose;
  /// What a ray that hits this piece reports; the object's own tag when empty. So one building can have
  /// floors, walls and roofs.
  std::string tag;
};

/// Copies of one model share their pieces, and with them the physics library's shapes.
using ColliderPieces = std::shared_ptr<const std::vector<ColliderPiece>>;

struct Proxy;

/// Gives its object a shape. It stands still, or goes where the object is put, unless there is a `Body` too.
/// One on a child of a body or a character follows it, and never meets it.
class Collider : public Component {
 public:
  enum class Kind { solid, trigger };

  Collider(Object& object, ColliderPieces pieces, Kind kind = Kind::solid);
  Collider(Object& object, ColliderPiece piece, Kind kind = Kind::solid);
  ~Collider() override;

  bool IsTrigger() const;
  Bounds WorldBounds() const;
  const std::vector<ColliderPiece>& Pieces() const;

  /// Of its first capsule piece, which it must have. The centre is relative to its object.
  CapsuleShape Capsule() const;
  Vec3 CapsuleCenter() const;
  /// Reshapes that piece while it lives, as a fighter crouches. A body keeps its velocity and its own centre
  /// of mass if one was set; what it no longer reaches stops touching it, and what it now reaches starts to,
  /// at the next step. Copies of its model keep their shape.
  void SetCapsule(CapsuleShape capsule, Vec3 center);
  /// Builds its shape while it is hidden, at its object's scale now, so that it costs nothing when it shows.
  void Ready();

 private:
  friend class Body;
  friend class Physics;

  void OnShow() override;
  void OnHide() override;
  void OnMoved() override;
  void OnRearranged() override;
  const ColliderPiece& CapsulePiece() const;

  std::unique_ptr<Proxy> proxy;
};

/// A component that hears of its object's contacts. Each begins and ends once for a pair of objects, and
/// both hear of it. Resting keeps a contact. Being carried off, hidden, destroyed or put on a layer that
/// passes ends it, and `other` can still be read then. One of the two must have a `Body` or be a character.
class ContactListener {
 public:
  virtual void OnContactBegin(Object& /*other*/) {}
  virtual void OnContactEnd(Object& /*other*/) {}
  /// A trigger notices bodies (kinematic and sleeping ones too) and characters, but no other trigger.
  virtual void OnTriggerEnter(Object& /*other*/) {}
  virtual void OnTriggerExit(Object& /*other*/) {}
  /// Heard just before `OnContactBegin` or `OnTriggerEnter`, with a point where the two first met.
  virtual void OnContactPoint(Object& /*other*/, Vec3 /*point*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
