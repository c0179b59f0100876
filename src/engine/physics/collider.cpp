#include "engine/physics/collider.h"

namespace engine {

Collider::Collider(Object& object, ColliderPieces pieces, Kind kind)
    : Component(object), pieces(std::move(pieces)), kind(kind) {}

Collider::Collider(Object& object, ColliderPiece piece, Kind kind)
    : Collider(object, std::make_shared<const std::vector<ColliderPiece>>(1, std::move(piece)), kind) {}

bool Collider::IsTrigger() const { return kind == Kind::trigger; }

Bounds Collider::WorldBounds() const {
  Bounds bounds;
  for (const ColliderPiece& piece : *pieces) {
    const auto* box = std::get_if<BoxShape>(&piece.shape);
    const Vec3 half = box ? box->size * 0.5f : Vec3(0);
    bounds.Include(Bounds{-half, half}.Transformed(object.Matrix() *
                                                   ComposeMatrix(piece.pose.position, piece.pose.rotation)));
  }
  return bounds;
}

}  // namespace engine
