#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Rect::Contains(Vec2 point) const {
  return point.x >= position.x && point.y >= position.y && point.x < End().x && point.y < End().y;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 start = glm::max(position, other.position);
  return {start, glm::max(glm::min(End(), other.End()) - start, Vec2(0))};
}

bool Bounds::Contains(Vec3 point) const { return !IsEmpty() && glm::clamp(point, min, max) == point; }

void Bounds::Include(Vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  Vec3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] * 0.5f);
  return {center - reach, center + reach};
}

Quat Slerp(Quat from, Quat to, float fraction) {
  return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = glm::dot(from, to);
  if (cosine < -0.9999f) {
    // Half a turn, about any axis across the way.
    const Vec3 across = std::abs(from.x) < 0.9f ? glm::cross(from, kRight) : glm::cross(from, kUp);
    return glm::angleAxis(glm::pi<float>(), Normalized(across));
  }
  const Vec3 axis = glm::cross(from, to);
  return glm::normalize(Quat(1 + cosine, axis.x, axis.y, axis.z));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  return vector - unit * glm::dot(vector, unit);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);
  glm::dvec3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z),
                     std::atan2(right.y, up.y));
  // Looking straight up or down, Y and Z turn about the same line: Y takes it all.
  if (level < 1e-5) radians = {radians.x, std::atan2(-right.z, right.x), 0};
  const Vec3 degrees = glm::degrees(radians);
  return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return {};
  Vec3 right = Normalized(glm::cross(up, forward));
  // Looking along `up` leaves the roll open: keep the world's right where that can be done.
  if (right == Vec3(0)) right = Normalized(ProjectOnPlane(kRight, forward));
  if (right == Vec3(0)) right = Normalized(glm::cross(kUp, forward));
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float AngleBetween(Quat first, Quat second) {
  const Quat turn = glm::conjugate(first) * second;
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float WrapAngle(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;
}

float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

}  // namespace engine
