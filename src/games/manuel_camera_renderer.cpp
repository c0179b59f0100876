/*
 * Draws a game's camera at a rate set by the computer's case instead of every frame, and shows a
 * wavering frame count. Update requests the pictures and also schedules the changes of the count.
 */
#include "games/manuel_camera_renderer.h"

#include <cmath>
#include <string>

#include "computer/desktop/computer_camera.h"
#include "computer/hardware/case.h"
#include "computer/hardware/monitor.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "player/desk/table.h"
#include "player/items/parts.h"

namespace games {

ManuelCameraRenderer::ManuelCameraRenderer(engine::Object& object, engine::Text* fpsTxt,
                                           float fpsChangerSpeed)
    : Component(object),
      cam(object.Require<engine::Camera>()),
      fpsTxt(fpsTxt),
      fpsChangerSpeed(fpsChangerSpeed) {}

void ManuelCameraRenderer::Start() { cam.drawsEveryFrame = false; }

void ManuelCameraRenderer::Update(float dt) {
  // Clearing the flag as it is read schedules one call only; FpsChanger sets it again, which keeps
  // the cycle going.
  if (std::exchange(fpsChanger, false)) CallAfter(fpsChangerSpeed, &ManuelCameraRenderer::FpsChanger);
  elapsed += dt;
  // No rate means no pictures, and no division by zero. The time left over is dropped: at 25 a
  // second the wait is 0.04, which frames of 0.0167 pass on the third, after 0.05.
  if (fps > 0 && elapsed > 1 / fps) {
    elapsed = 0;
    cam.RequestPicture();
  }
}

namespace {

const computer::Case* SeatedCase() {
  const computer::ComputerCamera* seat = computer::ComputerCamera::Instance.Get();
  const computer::Monitor* monitor = seat ? seat->_monitor.Get() : nullptr;
  const player::Table* table = monitor ? monitor->_table.Get() : nullptr;
  const player::Parts* box = table ? table->_case.Get() : nullptr;
  return box ? box->object.Get<computer::Case>() : nullptr;
}

}  // namespace

void ManuelCameraRenderer::SetFpsFromCase() {
  // With any link from seat to case absent, the rate stays as it was.
  if (const computer::Case* box = SeatedCase()) fps = box->CaseValue() * kFramesPerCaseValue;
}

void ManuelCameraRenderer::FpsChanger() {
  const float v = engine::RandomValue();
  const int a = engine::RandomInt(1, 3);
  const int whole = static_cast<int>(std::trunc(fps));
  // Only the text wavers, not the rate: with fps at 30.7 and a at 2 it reads 32 or 28.
  if (fpsTxt) fpsTxt->SetText(std::to_string(v > 0.5f ? whole + a : whole - a));
  fpsChanger = true;
}

}  // namespace games
