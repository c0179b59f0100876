#pragma once

#include "engine/scene/object.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

namespace games {

/// Draws a game's camera into its picture by hand: at most `fps` times a second, and once a frame at most.
/// While the game is hidden nothing is drawn, and the picture keeps its last image. `fpsTxt` shows the rate,
/// a little off, as a game's own counter would.
class ManuelCameraRenderer : public engine::Component {
 public:
  /// On the camera's object.
  ManuelCameraRenderer(engine::Object& object, engine::Text* fpsTxt, float fpsChangerSpeed);

  /// Takes its rate from the case of the computer that the player sits at: 13 draws a second for each
  /// point of the case's value. It keeps its rate when there is no such case. The rest of the game keeps its
  /// own frame rate.
  void SetFpsFromCase();
  static constexpr float kFramesPerCaseValue = 13;

  /// Draws a second.
  float fps = 20;

 private:
  void Start() override;
  void Update(float dt) override;
  void FpsChanger();

  engine::Camera& cam;
  engine::Text* fpsTxt;
  const float fpsChangerSpeed;
  float elapsed = 0;
  bool fpsChanger = true;
};

}  // namespace games
