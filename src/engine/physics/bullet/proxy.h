#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/bullet/compound.h"

namespace engine {

class Simulation;
struct Axles;
struct Link;
struct Proxy;

/// The moving side of a `Body`.
struct Motion {
  /// How hard a contact pressed in the last step: the solver's first guess for the next.
  struct Pressure {
    btVector3 point;
    btVector3 normal;
    float force;
  };

  /// Room for the points that press on a body resting on a few others, so that its first landing allocates
  /// nothing: up to four for each that it touches.
  static constexpr std::size_t kUsualPressures = 16;
  /// Room for the joints of a limb that others hang from, so that a figure going limp allocates nothing.
  static constexpr std::size_t kUsualLinks = 4;

  explicit Motion(float mass);
  ~Motion();

  /// Relative to its proxy.
  btVector3 CenterOfMass() const;
  /// Gives the rigid body that mass, with the spread of its collider.
  void Weigh(float solved);

  const float mass;
  bool kinematic = false;
  /// The part of its spin that it loses each second on the ground, so that round things stop rolling.
  float rollingDrag = 3;
  /// The part of its speed into a surface that it keeps, turned back, when it strikes it.
  float restitution = 0;
  /// How fast it is to leave what it struck in the last step, and along which way: it first comes to touch
  /// it, so that the contact begins, and leaves it in the step after.
  float bounce = 0;
  btVector3 bounceNormal{0, 1, 0};
  Proxy* proxy = nullptr;                  // of its object's first solid collider, while both are shown
  btRigidBody rigid{1, nullptr, nullptr};  // stands at the centre of mass
  std::optional<btVector3> centerOfMass;   // else that of its collider
  std::unique_ptr<Axles> axles;            // once it has wheels
  std::vector<Link*> links;                // of the joints that hold it
  std::vector<Ref<Component>> wakesWith;   // what rests while it sleeps

  bool awake = false;
  float awakeSeconds = 0;
  float stillSeconds = 0;
  float travel = 0;       // the furthest that any part of it goes in the slice under way
  float solvedMass = 0;   // more than its own while it carries something far heavier
  bool hasLeft = false;   // whether it has really moved since it was put down or woken
  btTransform restPose;   // where that was
  btTransform stillPose;  // where it has been for `stillSeconds`
  btTransform lastPose;   // before the last step
  std::vector<Pressure> pressures;
};

/// What the simulation knows of a collider or a character.
struct Proxy {
  enum class Role { solid, trigger, character };

  // Room for the few that it touches at once, so that a walker brushing past allocates nothing.
  static constexpr std::size_t kUsualTouching = 4;

  Proxy(Component& owner, ColliderPieces pieces, Role role)
      : owner(owner), object(owner.object), pieces(std::move(pieces)), role(role) {
    touching.reserve(kUsualTouching);
  }

  bool IsTrigger() const { return role == Role::trigger; }
  bool IsCharacter() const { return role == Role::character; }
  bool IsDynamic() const { return motion && !motion->kinematic; }
  /// Whether it is a body or a character, which are what triggers and contacts are about.
  bool IsMover() const { return motion || IsCharacter(); }
  Volume Extent() const { return Transformed(compound->Extent(), pose); }

  Component& owner;
  Object& object;
  ColliderPieces pieces;
  const Role role;

  Simulation* simulation = nullptr;  // while it is shown
  int id = 0;                        // breaks ties, which addresses must never do
  Motion* motion = nullptr;
  Layer layer;
  LayerMask collidingLayers;
  std::shared_ptr<const Compound> compound;
  btTransform pose = btTransform::getIdentity();
  btDbvtNode* leaf = nullptr;
  btDbvt* tree = nullptr;  // the one of its space's trees that holds the leaf
  std::vector<Proxy*> touching;

  bool isStale = false;       // its object was moved, and `pose` has yet to follow
  bool isUnexamined = false;  // it moved, and `touching` has yet to follow
  bool isMovingObject = false;
};

bool AreJoined(const Motion& first, const Motion& second);

/// Whether their layers collide, neither is part of the other, and no joint holds them together.
inline bool CanMeet(const Proxy& first, const Proxy& second) {
  const auto carries = [](const Proxy& carrier, const Proxy& part) {
    return carrier.IsMover() && part.object.IsWithin(carrier.object);
  };
  const auto joined = [](const Proxy& one, const Proxy& another) {
    return one.motion && another.motion && !one.motion->links.empty() &&
           AreJoined(*one.motion, *another.motion);
  };
  return first.collidingLayers.Has(second.layer) && &first.object != &second.object &&
         !carries(first, second) && !carries(second, first) && !joined(first, second);
}

/// Visits the pairs of their pieces whose extents lie within the limit of each other.
template <class Visit>
void VisitNearPieces(const Proxy& first, const Proxy& second, float limit, const Visit& visit) {
  const bool firstIsSmaller = first.compound->Pieces().size() <= second.compound->Pieces().size();
  const Proxy& small = firstIsSmaller ? first : second;
  const Proxy& large = firstIsSmaller ? second : first;
  const btTransform toLarge = large.pose.inverseTimes(small.pose);
  for (const Convex& piece : small.compound->Pieces()) {
    const Volume near = Grown(Transformed(piece.Extent(), toLarge), limit);
    VisitWithin<Convex>(large.compound->Tree(), near, [&](const Convex& other) {
      visit(PlacedConvex{firstIsSmaller ? piece : other, first.pose},
            PlacedConvex{firstIsSmaller ? other : piece, second.pose});
    });
  }
}

}  // namespace engine
