#pragma once

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/physics/bullet/geometry.h"

namespace engine {

/// A piece without dents: either faceted, or round, which is all that lies within a radius of a line.
class Convex {
 public:
  /// A sphere or a capsule. It allocates nothing, so casts make theirs on the spot.
  Convex(const btVector3& from, const btVector3& to, float radius);
  /// A faceted piece. Bullet measures distances between cores: these points, `margin` inside the faces.
  Convex(const btConvexPolyhedron& facets, std::vector<btVector3> core, float margin);
  Convex(const Convex&) = delete;
  Convex& operator=(const Convex&) = delete;

  bool IsRound() const { return facets.m_faces.size() == 0; }
  float Radius() const { return IsRound() ? core.getMargin() : 0; }
  /// Its corners, or the ends of a round piece's line.
  std::span<const btVector3> Outline() const;
  std::span<const btFace> Faces() const;
  const btConvexPolyhedron& Facets() const { return facets; }
  const btConvexShape& Core() const { return core; }
  const Volume& Extent() const { return extent; }

  std::string_view tag;

 private:
  void SetCore(std::span<btVector3> points, float margin);

  btConvexPolyhedron facets;
  std::array<btVector3, 2> ends;
  std::vector<btVector3> corePoints;
  btConvexPointCloudShape core;
  Volume extent;
};

inline btVector3 NormalOf(const btFace& face) { return {face.m_plane[0], face.m_plane[1], face.m_plane[2]}; }
inline float HeightOver(const btFace& face, const btVector3& point) {
  return NormalOf(face).dot(point) + face.m_plane[3];
}

struct PlacedConvex {
  const Convex& convex;
  const btTransform& pose;
};

/// The shortest way between two pieces.
struct Gap {
  btVector3 normal;  // from the second to the first
  btVector3 point;   // on the second
  float distance;    // negative when they overlap
  bool isFaceOfFirst = false;
};

/// None when they are further apart than the limit.
std::optional<Gap> Measure(const PlacedConvex& first, const PlacedConvex& second, float limit);

/// Where something on its way met a piece.
struct Impact {
  btVector3 normal;
  btVector3 point;
  float travel;
};

/// A straight way, with a direction of length 1.
struct Course {
  btVector3 At(float travel) const { return origin + direction * travel; }

  btVector3 origin;
  btVector3 direction;
  float reach;
};

/// Moves an upright probe until it touches the target. It is free to leave a target that it overlaps.
std::optional<Impact> Sweep(const Convex& probe, const Course& course, const PlacedConvex& target);
/// Casts a sphere, or with no radius a ray, which passes through a target that it starts in.
std::optional<Impact> CastAt(const PlacedConvex& target, const Course& course, float radius);

}  // namespace engine
