#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is in metres with X to the right, Y up and Z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

struct Pose {
  bool operator==(const Pose&) const = default;

  Vec3 position;
  Quat rotation;
};

struct Ray {
  Vec3 At(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  Vec3 direction = kForward;
};

/// A rectangle of a picture or a screen, where y grows downward.
struct Rect {
  Vec2 Center() const { return position + size * 0.5f; }
  Vec2 End() const { return position + size; }
  bool Contains(Vec2 point) const;
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;

  Vec2 position;
  Vec2 size;
};

/// A box along the axes. It starts empty.
struct Bounds {
  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const;
  void Include(Vec3 point);
  void Include(const Bounds& other);
  Bounds Transformed(const Mat4& matrix) const;

  Vec3 min{1e30f};
  Vec3 max{-1e30f};
};

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// The value a fraction of the way from one to the other. The fraction is held to 0..1.
template <class T>
T Lerp(T from, T to, float fraction) {
  return from + (to - from) * Clamp01(fraction);
}
Quat Slerp(Quat from, Quat to, float fraction);
/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// One step toward the target, which lands on it exactly and never overshoots.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// The vector at length 1, or zero when it is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);

/// Turns about Z, then X, then Y. A positive X looks down, a positive Y to the right.
Quat Euler(Vec3 degrees);
/// The angles that `Euler` takes, each from 0 up to 360.
Vec3 EulerAngles(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The least turn that takes one direction onto another.
Quat FromToRotation(Vec3 from, Vec3 to);
float AngleBetween(Quat first, Quat second);
/// The same direction, from 0 up to 360.
float WrapAngle(float degrees);
/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale = Vec3(1));

}  // namespace engine
