#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The bare form of one shape: flat faces over shared points, with no colour and no place yet.
struct Polyhedron {
  using Ring = std::vector<std::uint32_t>;

  /// Faces that meet at less than this many degrees are shaded as one curved surface.
  static constexpr float kUsualCrease = 50;
  static constexpr float kSoftCrease = 80;

  std::uint32_t AddPoint(Vec3 point);
  /// A convex face, which looks toward `cross(b - a, c - a)`. A point that is named twice counts once.
  void AddFace(std::span<const std::uint32_t> corners);
  void AddFace(std::initializer_list<std::uint32_t> corners) { AddFace({corners.begin(), corners.size()}); }
  /// Makes one face of the triangles that were added since the last.
  void EndFace() { faceEnds.push_back(static_cast<std::uint32_t>(triangles.size())); }
  /// The faces between two rings that turn positively about the way from the first to the second.
  void AddBand(const Ring& from, const Ring& to);
  /// Closes the first ring of some bands.
  void AddBase(const Ring& ring) { AddFace(Ring(ring.rbegin(), ring.rend())); }

  void Turn(Quat rotation);
  Bounds GetBounds() const;

  std::vector<Vec3> points;
  std::vector<std::uint32_t> triangles;
  std::vector<std::uint32_t> faceEnds;  // where in `triangles` each face ends
  float crease = kUsualCrease;
  /// For a simpler copy of a round shape: how far its surface may lie from the full one's.
  float stray = 0;
  /// For each point, where it lies in a picture. Only planes and discs have these.
  std::vector<Vec2> pictureUvs;

  /// What stands for it in collisions, when that is simpler than its hull.
  std::vector<Bounds> boxes;
  float ballRadius = 0;
};

}  // namespace engine
