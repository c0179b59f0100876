/*
 * Rebuilds the movement and look input from scratch each frame, using invert flags that change
 * only when SetInput runs.
 */
#include "player/walking/input_handler.h"

#include "engine/input/input.h"
#include "foundation/settings/settings_keys.h"
#include "player/player_controller.h"

namespace player {
namespace {

using engine::Axis;

constexpr float kLookScale = 0.2f;
constexpr float kRunDeflection = 0.65f;

// An axis reading of 2 gives 0.4, or -0.4 when inverted.
float LookAxis(std::string_view name, bool inverted) {
  return Axis(name) * (inverted ? -kLookScale : kLookScale);
}

}  // namespace

void InputHandler::SetInput() {
  InvertVertical = foundation::kInvertVertical.IsOn();
  InvertHorizontal = foundation::kInvertHorizontal.IsOn();
}

void InputHandler::Update(float) {
  // Clearing comes before the check, so that last frame's input does not linger once the player
  // cannot walk.
  cameraInputData = {};
  movementInputData = {};
  if (!PlayerController::Instance->CanWalk()) return;

  cameraInputData.m_inputVector = {LookAxis("Mouse X", InvertHorizontal),
                                   LookAxis("Mouse Y", InvertVertical)};
  // Only the forward axis counts towards running: 0.7 runs, while a full push sideways does not.
  movementInputData = {.m_inputVector = {Axis("Horizontal"), Axis("Vertical")},
                       .m_isRunning = Axis("Vertical") > kRunDeflection,
                       .m_jumpClicked = engine::ButtonDown("Jump"),
                       .m_runClicked = engine::KeyDown("Left Shift"),
                       .m_runReleased = engine::KeyUp("Left Shift")};
}

}  // namespace player
