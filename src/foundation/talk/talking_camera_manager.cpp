/*
 * Moves the talking camera a step each frame toward a pose fixed when the talk opens. Opening and
 * closing it also freeze and free the player.
 */
#include "foundation/talk/talking_camera_manager.h"

#include "engine/render/camera.h"
#include "player/player_controller.h"

namespace foundation {

using player::PlayerController;

TalkingCameraManager::TalkingCameraManager(engine::Object& object, const engine::DataNode& tuning)
    : Component(object), speed(tuning.Get<float>("speed")), lookSpeed(tuning.Get<float>("look-speed")) {}

void TalkingCameraManager::TalkingCameraSetAndOpen(const engine::Object& talkingCamPos) {
  goCameraPosition = talkingCamPos.GetPose();
  // Starting from the player's own view keeps the picture from jumping.
  object.SetPose(PlayerController::Instance->playerCamera.object.GetPose());
  object.SetActive(true);
  PlayerController::Instance->Freeze();
}

void TalkingCameraManager::TalkingCameraClose() {
  object.SetActive(false);
  PlayerController::Instance->freezed = false;
}

void TalkingCameraManager::Update(float dt) {
  // Scaling by dt makes the pace independent of the frame rate: at a speed of 2, a frame of 0.02
  // seconds moves it 0.04 metres.
  object.SetPose({engine::MoveTowards(object.Position(), goCameraPosition.position, speed * dt),
                  engine::RotateTowards(object.Rotation(), goCameraPosition.rotation, lookSpeed * dt)});
}

}  // namespace foundation
