/*
 * Gives an object its collision pieces through a proxy, which the simulation holds while the
 * collider is shown. The pieces are an immutable list that several colliders may share, so a
 * change of capsule swaps in a changed copy. Bounds are worked out from the pieces and the
 * object's matrix, without the simulation.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/body.h"
#include "engine/physics/bullet/simulation.h"

namespace engine {
namespace {

Bounds Around(Vec3 half) { return {-half, half}; }

Bounds Around(const std::vector<Vec3>& points) {
  Bounds bounds;
  for (const Vec3& point : points) bounds.Include(point);
  return bounds;
}

Bounds BoundsOf(const BoxShape& box) { return Around(box.size * 0.5f); }
Bounds BoundsOf(const SphereShape& sphere) { return Around(Vec3(sphere.radius)); }
Bounds BoundsOf(const CapsuleShape& capsule) {
  // A capsule lower than its two caps counts as a sphere here: radius 0.5 and height 0.6 give a
  // half height of 0.5, not 0.3.
  return Around(Vec3(capsule.radius, std::max(capsule.height / 2, capsule.radius), capsule.radius));
}
Bounds BoundsOf(const HullShape& hull) { return Around(hull.points); }
Bounds BoundsOf(const MeshShape& mesh) { return Around(mesh.corners); }

// A list of one, which takes the piece's points over rather than copying them.
ColliderPieces Alone(ColliderPiece piece) {
  // An initializer list would be shorter, but its elements are const and could only be copied.
  std::vector<ColliderPiece> pieces;
  pieces.push_back(std::move(piece));
  return std::make_shared<const std::vector<ColliderPiece>>(std::move(pieces));
}

}  // namespace

Collider::Collider(Object& object, ColliderPieces pieces, Kind kind)
    : Component(object),
      proxy(std::make_unique<Proxy>(*this, std::move(pieces),
                                    kind == Kind::trigger ? Proxy::Role::trigger : Proxy::Role::solid)) {
  HearMovesUntilPlaceIsRead();  // as the simulation does, when it next follows its object
}

Collider::Collider(Object& object, ColliderPiece piece, Kind kind)
    : Collider(object, Alone(std::move(piece)), kind) {}

Collider::~Collider() = default;

bool Collider::IsTrigger() const { return proxy->IsTrigger(); }

const std::vector<ColliderPiece>& Collider::Pieces() const { return *proxy->pieces; }

Bounds Collider::WorldBounds() const {
  Bounds bounds;
  for (const ColliderPiece& piece : Pieces()) {
    const Bounds own = std::visit([](const auto& shape) { return BoundsOf(shape); }, piece.shape);
    // The piece's box is turned along with the object and boxed again, so the result may be larger
    // than the shape itself, but encloses it.
    bounds.Include(
        own.Transformed(object.Matrix() * ComposeMatrix(piece.pose.position, piece.pose.rotation)));
  }
  return bounds;
}

// The reference points into the current list, so it must not be kept across SetCapsule.
const ColliderPiece& Collider::CapsulePiece() const {
  const auto piece = std::ranges::find_if(
      Pieces(), [](const ColliderPiece& piece) { return std::holds_alternative<CapsuleShape>(piece.shape); });
  if (piece == Pieces().end()) throw std::logic_error(object.Path() + " has no capsule to reshape");
  return *piece;
}

CapsuleShape Collider::Capsule() const { return std::get<CapsuleShape>(CapsulePiece().shape); }

Vec3 Collider::CapsuleCenter() const { return CapsulePiece().pose.position; }

void Collider::SetCapsule(CapsuleShape capsule, Vec3 center) {
  // Checked before anything changes, so a refused size leaves the old shape whole. A height of 0
  // passes.
  if (capsule.radius <= 0 || capsule.height < 0) throw std::invalid_argument("a capsule needs a size");
  // The place in the list is what carries over to the copy; the piece itself is const and may
  // belong to other colliders too. Its rotation and tag stay as they were.
  const std::size_t index = &CapsulePiece() - Pieces().data();
  auto pieces = std::make_shared<std::vector<ColliderPiece>>(Pieces());
  ColliderPiece& piece = (*pieces)[index];
  piece.shape = capsule;
  piece.pose.position = center;
  proxy->pieces = std::move(pieces);
  if (proxy->simulation) {
    proxy->simulation->Reshape(*proxy);
  } else {
    // Outside a simulation there is nothing to reshape, but a compound that was already built has
    // the old capsule in it and must go.
    proxy->compound = nullptr;
  }
}

void Collider::Ready() { Simulation::Of(object).Ready(*proxy); }

void Collider::OnShow() {
  Simulation::Of(object).Add(*proxy);
  // The proxy goes into the simulation first, so that the body attaches to one that is already
  // there.
  if (Body* body = object.Get<Body>()) body->Attach();
}

void Collider::OnHide() { proxy->simulation->Remove(*proxy); }

void Collider::OnMoved() { proxy->simulation->NoteMoved(*proxy); }

void Collider::OnRearranged() { proxy->simulation->NoteRearranged(*proxy); }

}  // namespace engine
