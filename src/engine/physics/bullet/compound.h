#pragma once

#include <deque>
#include <map>
#include <memory>
#include <tuple>

#include "engine/physics/bullet/convex.h"
#include "engine/physics/collider.h"

namespace engine {

/// A collider's pieces at one scale, in a tree that finds the few near a place.
class Compound {
 public:
  Compound(ColliderPieces source, Vec3 scale);

  const std::deque<Convex>& Pieces() const { return pieces; }
  const btDbvt& Tree() const { return tree; }
  const Volume& Extent() const { return extent; }
  const btVector3& CenterOfMass() const { return centerOfMass; }
  /// Whether it is still the right one for an object of this scale.
  bool Fits(Vec3 objectScale) const;

 private:
  void Add(const BoxShape& box, const Mat4& placement);
  void Add(const SphereShape& sphere, const Mat4& placement);
  void Add(const CapsuleShape& capsule, const Mat4& placement);
  void Add(const HullShape& hull, const Mat4& placement);
  void Add(const MeshShape& mesh, const Mat4& placement);
  void Survey();

  ColliderPieces source;  // holds the tags
  Vec3 scale;
  std::deque<Convex> pieces;
  btDbvt tree;
  Volume extent = Volume::FromCR({0, 0, 0}, 0);
  btVector3 centerOfMass{0, 0, 0};
};

/// Hands all copies of a model the same compound, for as long as one of them uses it.
class CompoundCache {
 public:
  std::shared_ptr<const Compound> Get(const ColliderPieces& pieces, Vec3 scale);

 private:
  std::map<std::tuple<const void*, int, int, int>, std::weak_ptr<const Compound>> compounds;
  std::size_t sizeAfterSweep = 0;
};

}  // namespace engine
