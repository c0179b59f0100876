/*
 * Builds the player's body, its chain of eye objects, its leg and trigger point, and a separate
 * flying camera. The body is put together from the sections of one tuning file before the
 * PlayerController receives it. The scene must already hold Spawn, which gives the starting pose,
 * and Managers, which carries the controller.
 */
#include "engine/audio/audio_source.h"
#include "engine/data/data_files.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "foundation/hud/streamer_badge.h"
#include "player/developer/free_camera.h"
#include "player/developer/free_camera_opener.h"
#include "player/player_controller.h"
#include "player/ray/trigger_point.h"
#include "player/walking/camera_controller.h"
#include "player/walking/first_person_controller.h"
#include "player/walking/footsteps_fx.h"
#include "player/walking/input_handler.h"
#include "player/walking/running_hands.h"
#include "player/walking/walking_controls.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using engine::CharacterController;
using engine::DataNode;
using engine::kUp;
using engine::Object;

/// Each object of the chain has one motion: yaw and bob, pitch, breathing, and the camera's own roll.
void AddEyes(Object& body, const DataNode& look) {
  Object& lookRig = body.AddChild("LookRig");
  // The height is measured from the body's origin: an eye-height of 1.6 puts the rig 1.6 straight
  // above it.
  lookRig.SetLocalPosition(kUp * look.Get<float>("eye-height"));
  Object& breathing = lookRig.AddChild("PitchPivot").AddChild("Breathing");
  breathing.Add<player::CameraBreathing>(look.Child("breathing"));

  Object& camera = breathing.AddChild("PlayerCamera");
  camera.Add<engine::Camera>(look.Child("camera"));
  camera.Add<engine::AudioListener>();
  // Added once the chain down to the camera is complete, so the controller can find its parts.
  lookRig.Add<player::CameraController>(look);

  Object& hands = camera.AddChild("RunningHands");
  hands.SetLayer("Hand");
  hands.Add<player::RunningHands>();
}

// The leg hangs on the body and not on the look rig, so the motions of the eyes do not move it.
void AddLeg(Object& body, const DataNode& footsteps) {
  Object& leg = body.AddChild("Leg");
  leg.SetLocalPosition(kUp * footsteps.Get<float>("leg-height"));
  leg.Add<player::FootstepsFx>(footsteps);
}

void AddDeveloperKeys(Object& root, const engine::Pose& eyes) {
  // A child of the root, so it does not travel with the player; it only starts from the pose of
  // the player's eyes.
  Object& flyCamera = root.AddChild("FlyCamera", false);
  flyCamera.SetPose(eyes);
  // Leaves out the layer of the running hands, so this camera does not draw them.
  flyCamera.Add<engine::Camera>().layers = engine::LayerMask::AllBut({"Hand"});
  flyCamera.Add<player::FreeCamera>();
  AddScreen(flyCamera, "hud/fly_pad");
  root.Find("Managers").Add<player::FreeCameraOpener>(flyCamera);
}

}  // namespace

void AddPlayer(Object& root) {
  const DataNode tuning = engine::LoadData("tuning/player.xml");
  const engine::Pose spawn = root.Find("Spawn").GetPose();
  Object& body = root.AddChild("Player");
  body.tag = "Player";
  body.SetLayer("Player");
  // The pose is set before the character controller is added, so the controller starts at the
  // spawn point.
  body.SetPose(spawn);
  body.Add<CharacterController>(CharacterController::Shape{});
  body.Add<player::InputHandler>();
  AddEyes(body, tuning.Child("look"));
  body.Add<player::FirstPersonController>(tuning.Child("walk"));
  AddLeg(body, tuning.Child("footsteps"));
  body.AddChild("TriggerPoint").Add<player::TriggerPoint>(tuning.Child("trigger-point"));
  // Comes after look, walk, footsteps and trigger-point have all been handed out; a new section
  // must be read above this line.
  tuning.RejectUnread();

  root.Find("Managers").Add<player::PlayerController>(body);
  AddScreen(root, "hud/thumbs").Add<player::WalkingControls>();
  AddScreen(root, "hud/menu_buttons").Add<foundation::StreamerBadge>();
  AddDeveloperKeys(root, body.Find("PlayerCamera").GetPose());
}

}  // namespace scenes
