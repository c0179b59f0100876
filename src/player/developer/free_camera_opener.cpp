/*
 * Polls the developer's keys each frame and acts on the player, the clock, the card and the flying
 * camera. No flag for flying is kept here: whether the player's own camera is shown tells which
 * way P must swap.
 */
#include "player/developer/free_camera_opener.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/surface.h"
#include "foundation/day/time_manager.h"
#include "foundation/money.h"
#include "player/player_controller.h"

namespace player {
namespace {

using engine::Canvas;
using engine::KeyDown;

constexpr float kGift = 1100;
constexpr float kTiredHours = 12;

}  // namespace

void FreeCameraOpener::Update(float) {
  const engine::Camera& playerCamera = PlayerController::Instance->playerCamera;
  if (KeyDown("P")) SetFlying(playerCamera.IsShown());
  if (KeyDown("O")) foundation::kCardMoney.Add(kGift);
  if (KeyDown("L")) {
    foundation::TimeManager::Instance->awakeTime = kTiredHours;
    flyCamera.SetPosition(playerCamera.object.Position());
  }
}

void FreeCameraOpener::SetFlying(bool flying) {
  PlayerController::Instance->playerCamera.SetEnabled(!flying);
  PlayerController::Instance->freezed = flying;
  flyCamera.SetActive(flying);
  // The screens are faded out rather than hidden, since the managers on them must go on.
  engine::SceneRoot().ForEachBelow<Canvas>([&](Canvas& canvas) {
    // A canvas whose object also has a Surface is left alone, and so is what lies within the
    // flying camera. The others come back at full opacity, whatever they had before.
    if (!canvas.object.Get<engine::Surface>() && !canvas.object.IsWithin(flyCamera))
      canvas.SetOpacity(flying ? 0 : 1);
  });
}

}  // namespace player
