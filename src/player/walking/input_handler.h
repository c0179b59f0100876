#pragma once

#include "engine/scene/object.h"

namespace player {

struct MovementInputData {
  bool HasInput() const { return glm::dot(m_inputVector, m_inputVector) >= 1e-10f; }

  engine::Vec2 m_inputVector;  // x to the right, y forward
  bool m_isRunning = false;
  bool m_jumpClicked = false;
  bool m_runClicked = false;
  bool m_runReleased = false;
};

struct CameraInputData {
  engine::Vec2 m_inputVector;  // x turns, y tilts
};

/// Reads the joystick and the look pad each frame. While the player cannot walk, both read as untouched.
class InputHandler : public engine::Component {
 public:
  using Component::Component;

  /// Reads the stored invert settings anew.
  void SetInput();

  MovementInputData movementInputData;
  CameraInputData cameraInputData;

 private:
  void Start() override { SetInput(); }
  void Update(float dt) override;

  bool InvertVertical = false;
  bool InvertHorizontal = false;
};

}  // namespace player
