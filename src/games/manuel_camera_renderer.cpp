#include "games/manuel_camera_renderer.h"

#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace games {

ManuelCameraRenderer::ManuelCameraRenderer(engine::Object& object, engine::Text* fpsTxt,
                                           float fpsChangerSpeed)
    : Component(object),
      cam(object.Require<engine::Camera>()),
      fpsTxt(fpsTxt),
      fpsChangerSpeed(fpsChangerSpeed) {}

void ManuelCameraRenderer::Start() { cam.drawsEveryFrame = false; }

void ManuelCameraRenderer::Update(float dt) {
  if (std::exchange(fpsChanger, false)) CallAfter(fpsChangerSpeed, &ManuelCameraRenderer::FpsChanger);
  elapsed += dt;
  if (fps > 0 && elapsed > 1 / fps) {
    elapsed = 0;
    cam.RequestPicture();
  }
}

void ManuelCameraRenderer::FpsChanger() {
  const float v = engine::RandomValue();
  const int a = engine::RandomInt(1, 3);
  const int whole = static_cast<int>(std::trunc(fps));
  if (fpsTxt) fpsTxt->SetText(std::to_string(v > 0.5f ? whole + a : whole - a));
  fpsChanger = true;
}

}  // namespace games
