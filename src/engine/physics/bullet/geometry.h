#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

// The headers of this folder include Bullet, and so are for the engine's own source files only.
namespace engine {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btTransform ToBullet(const Pose& pose) {
  const Quat& turn = pose.rotation;
  return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Pose FromBullet(const btTransform& pose) {
  const btQuaternion turn = pose.getRotation();
  return {FromBullet(pose.getOrigin()), Quat(turn.w(), turn.x(), turn.y(), turn.z())};
}
inline btTransform Translation(const btVector3& offset) {
  return btTransform(btMatrix3x3::getIdentity(), offset);
}

/// A box along the axes.
using Volume = btDbvtVolume;

inline Volume ToBullet(const Bounds& bounds) {
  return Volume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}
inline Bounds FromBullet(const Volume& volume) {
  return {FromBullet(volume.Mins()), FromBullet(volume.Maxs())};
}
inline Volume Grown(Volume volume, float margin) {
  volume.Expand({margin, margin, margin});
  return volume;
}
inline Volume Transformed(const Volume& volume, const btTransform& pose) {
  return Volume::FromCE(pose(volume.Center()), pose.getBasis().absolute() * volume.Extents());
}

/// Visits the `Leaf`s of a tree whose volumes pass the test. Unlike Bullet's own walks it never allocates,
/// and can be nested.
template <class Leaf, class Test, class Visit>
void VisitTree(const btDbvtNode* node, const Test& test, const Visit& visit) {
  if (!node || !test(node->volume)) return;
  if (node->isleaf()) return visit(*static_cast<Leaf*>(node->data));
  for (const btDbvtNode* child : node->childs) VisitTree<Leaf>(child, test, visit);
}

template <class Leaf, class Visit>
void VisitWithin(const btDbvt& tree, const Volume& volume, const Visit& visit) {
  VisitTree<Leaf>(
      tree.m_root, [&](const Volume& other) { return Intersect(volume, other); }, visit);
}

/// Rebuilds a tree that grew lopsided. Bullet's gradual way would order the nodes by their addresses.
inline void Balance(btDbvt& tree) {
  constexpr int kLeavesPairedOneByOne = 8;
  tree.optimizeTopDown(kLeavesPairedOneByOne);
}

}  // namespace engine
