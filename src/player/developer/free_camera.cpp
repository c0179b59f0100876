/*
 * Keeps yaw and pitch as two running angles, taken from the object's rotation in OnShow, and
 * rebuilds the rotation from them in each frame that flies, so no roll can build up.
 */
#include "player/developer/free_camera.h"

#include <algorithm>

#include "engine/input/input.h"

namespace player {
namespace {

using engine::Axis;
using engine::KeyHeld;
using engine::Vec3;

constexpr float kDegreesPerUnit = 0.2f;  // of a drag
constexpr float kClimbSpeed = 4;
constexpr float kNormalMoveSpeed = 10;
constexpr float kSlowMoveFactor = 0.25f;
constexpr float kFastMoveFactor = 3;

float MoveFactor() {
  if (KeyHeld("Left Shift") || KeyHeld("Right Shift")) return kFastMoveFactor;
  return KeyHeld("Left Ctrl") || KeyHeld("Right Ctrl") ? kSlowMoveFactor : 1;
}

}  // namespace

void FreeCamera::OnShow() {
  const Vec3 angles = engine::EulerAngles(object.Rotation());
  rotationX = angles.y;
  // Euler x grows downward while rotationY counts upward. An x of 350 is 10 degrees up and becomes
  // 10, which fits the clamp in Fly.
  rotationY = -engine::DeltaAngle(0, angles.x);
}

void FreeCamera::Update(float dt) {
  if (!freezed) Fly(dt);
  if (engine::KeyDown("Keypad 9")) freezed = !freezed;
}

void FreeCamera::Fly(float dt) {
  rotationX += Axis("Mouse X") * kDegreesPerUnit * dt;
  rotationY = std::clamp(rotationY + Axis("Mouse Y") * kDegreesPerUnit * dt, -90.0f, 90.0f);
  object.SetLocalRotation(engine::Euler({-rotationY, rotationX, 0}));

  const float speed = kNormalMoveSpeed * MoveFactor();
  const float climb = (KeyHeld("Q") - KeyHeld("E")) * kClimbSpeed;
  const Vec3 velocity{Axis("Horizontal") * speed, climb, Axis("Vertical") * speed};
  // The rotation already holds this frame's turn. Climbing follows the object's own up, so it
  // slants when the view is tilted.
  object.SetPosition(object.Position() + object.Rotation() * velocity * dt);
}

}  // namespace player
