/*
 * Bends a chain of two bones so that the point `endOnLower` reaches for a target, as an arm or a
 * leg does. It works out where the middle joint must lie, then turns the upper bone to put it
 * there and the lower bone to face the target. Only rotations change.
 */
#include "engine/animation/two_bone_reach.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Never quite straight, so that the bend keeps its side.
constexpr float kLeastBend = 0.001f;

void TurnInWorld(Object& bone, Quat turn) { bone.SetRotation(glm::normalize(turn * bone.Rotation())); }

}  // namespace

void ReachWithTwoBones(Object& upper, Object& lower, Vec3 endOnLower, Vec3 target, Vec3 bendToward) {
  const Vec3 root = upper.Position();
  const float upperLength = glm::distance(root, lower.Position());
  const float lowerLength = glm::distance(lower.Position(), lower.ToWorld(endOnLower));
  const Vec3 toTarget = target - root;
  if (upperLength <= 0 || lowerLength <= 0 || glm::length(toTarget) <= 0) return;

  // Bones of 3 and 4 reach from 1.001 to 6.999; beyond that the chain points at the target without
  // touching it.
  const float reach = std::clamp(glm::length(toTarget), std::abs(upperLength - lowerLength) + kLeastBend,
                                 upperLength + lowerLength - kLeastBend);
  const Vec3 way = Normalized(toTarget);
  Vec3 side = ProjectOnPlane(bendToward, way);
  // A hint along the way gives no side, so the present bend decides, then up.
  if (glm::length(side) < kLeastBend) side = ProjectOnPlane(lower.Position() - root, way);
  if (glm::length(side) < kLeastBend) side = ProjectOnPlane(kUp, way);
  side = Normalized(side);

  // The triangle of the two bones and the line to the target, by the law of cosines.
  const float cosine =
      (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2 * upperLength * reach);
  const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
  // Bones of 3 and 4 with a target at 5 give cosine 0.6 and sine 0.8: the joint lies 1.8 along and
  // 2.4 aside.
  const Vec3 joint = root + (way * cosine + side * sine) * upperLength;

  TurnInWorld(upper, FromToRotation(lower.Position() - root, joint - root));
  // Reads the lower bone's position anew, after the upper bone's turn has carried it along.
  TurnInWorld(lower, FromToRotation(lower.ToWorld(endOnLower) - lower.Position(), target - lower.Position()));
}

}  // namespace engine
