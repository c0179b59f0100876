/*
 * Tries the developer keys for money, waking time and the flying camera in one run.
 */
#include "engine/render/camera.h"
#include "foundation/day/time_manager.h"
#include "player/player_controller.h"
#include "tests/game_test_base.h"

namespace player {
namespace {

using engine::Camera;

using DeveloperKeys = MainSceneTest;

TEST_F(DeveloperKeys, FlyPayAndTire) {
  const PlayerController& controller = *PlayerController::Instance;
  const engine::Vec3 eye = controller.playerCamera.object.Position();
  Play("set cardmoney float 5\nkey O\nexpect key cardmoney == 1105\nkey L");
  EXPECT_NEAR(foundation::TimeManager::Instance->awakeTime, 12, 0.01f);

  // One second of Q lifts the camera by 4, and the drag turns it until it looks straight up.
  Play("key P\nkey Q 1\ndrag @flyPad 0 -700\nexpect no-text \"Day\"");
  EXPECT_TRUE(controller.freezed);
  EXPECT_NEAR(Camera::OnScreen()->object.Position().y, eye.y + 4, 0.1f);
  EXPECT_NEAR(Camera::OnScreen()->object.Forward().y, 1, 0.001f);

  // The second P hands the screen back to the player's own camera.
  Play("key P\npress map");
  EXPECT_EQ(Camera::OnScreen(), &controller.playerCamera);
}

}  // namespace
}  // namespace player
