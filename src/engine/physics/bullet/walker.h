#pragma once

#include <optional>

#include "engine/physics/bullet/space.h"
#include "engine/physics/character_controller.h"

namespace engine {

/// Works out one move of a character, whose skin counts as part of its capsule here.
class Walker {
 public:
  Walker(const Space& space, const Proxy& self, const CharacterController::Shape& shape,
         std::optional<float> groundHeight);

  /// Gets out of whatever it is in.
  void Free();
  void Move(Vec3 offset);

  Vec3 feet;
  std::optional<float> groundHeight;  // of the point that it stands on

 private:
  struct Obstacle {
    Vec3 normal;
    Vec3 point;
    bool isLedge;  // the edge of something that can be stood on
  };

  void Stride(Vec3 offset);
  void Walk(Vec3 offset);
  std::optional<Obstacle> Slide(Vec3 offset);
  bool StepUp(Vec3 offset, float lift);
  void Rise(float distance);
  void Descend(float distance);
  /// Goes as far as it can in a straight line, and leaves in `offset` what it could not do.
  std::optional<Obstacle> Advance(Vec3& offset);

  std::optional<Gap> DeepestOverlap(Vec3 place, float limit) const;
  bool IsWayOut(Vec3 from, Vec3 to) const;
  bool Blocks(const Proxy& other) const { return !other.IsTrigger() && CanMeet(self, other); }
  bool IsLevel(Vec3 normal) const { return normal.y >= levelNormalY; }
  bool IsWithinStep(const Obstacle& obstacle) const;
  bool IsLedge(const PlacedConvex& piece, const Impact& impact) const;
  Volume ExtentAt(Vec3 place) const { return Transformed(capsule.Extent(), Translation(ToBullet(place))); }

  const Space& space;
  const Proxy& self;
  const CharacterController::Shape& shape;
  const Convex capsule;
  const float levelNormalY;
};

}  // namespace engine
