/*
 * Flies a camera of its own between the player's eyes and a seat before the monitor, and brings
 * windows to the front. ZoomMonitor starts at the player's view and sets `zoomOn`, ZoomOffMonitor
 * swaps that for `zoomOff`, and Update moves the camera while either is set. Only on arrival does
 * OpenFreezeAndCamera give control back to the player. Windows opened by an icon and those picked
 * on the taskbar both end up in OpenedApp.
 */
#include "computer/desktop/computer_camera.h"

#include <algorithm>
#include <cmath>

#include "computer/desktop/computer_click.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/opened_app_manager.h"
#include "computer/desktop/player_character_manager.h"
#include "computer/hardware/monitor.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/surface.h"
#include "home/phone/phone.h"
#include "player/player_controller.h"

namespace computer {
namespace {

using engine::Camera;
using engine::Object;
using engine::Pose;
using engine::Vec2;
using player::PlayerController;

constexpr float kZoomSpeed = 2.6f;  // metres a second
// At 2.6 metres a second this makes 85.8 degrees a second on the way in, and the 40 below makes
// 104 on the way out.
constexpr float kTurnIn = 33;       // degrees for each metre of that
constexpr float kTurnOut = 40;
constexpr float kArrivalDistance = 0.1f;
constexpr float kSecondsBetweenAds = 60;

/// Units of the window that are kept free: for the buttons at the right, and for a glimpse of the frame.
constexpr float kButtonsWidth = 80;
constexpr float kFrameHeight = 24;

Camera& AddCamera(Object& parent) {
  Object& eyes = parent.AddChild("ComputerCam", false);
  eyes.Add<engine::AudioListener>();
  return eyes.Add<Camera>();
}

}  // namespace

ComputerCamera::ComputerCamera(Object& object)
    : Component(object),
      cam(AddCamera(object)),
      exitComputerInfo(Find<engine::Element>("exitComputerInfo")) {}

// The pose and the lens are copied before SetSeated switches cameras, so the picture does not jump
// and the flight starts at the player's eyes.
void ComputerCamera::ZoomMonitor(Monitor& monitor) {
  const Camera& mainCamera = PlayerController::Instance->playerCamera;
  cam.object.SetPose(mainCamera.object.GetPose());
  cam.fieldOfView = mainCamera.fieldOfView;
  cam.layers = mainCamera.layers;
  cam.postProcessing = mainCamera.postProcessing;

  _monitor = monitor;
  zoomOn = true;
  exitComputerInfo.object.SetActive(true);
  SetSeated(true);
  settling = StartRoutine(Settle());
  timer.AskAfter(kSecondsBetweenAds);
}

// ZoomOffMonitor cancels this at whichever wait it has reached, so a player who gets up early
// neither appears on the chair afterwards nor raises OpenStreamCamera.
engine::Routine ComputerCamera::Settle() {
  co_await Seconds(1);
  PlayerCharacterManager::Instance->SetPlayerPositionChair();
  cam.postProcessing = false;
  co_await Seconds(1);
  OpenStreamCamera.Raise();
}

// A call while nobody sits does nothing. `_monitor` and the frozen controls are left as they are
// until the flight back ends.
void ComputerCamera::ZoomOffMonitor() {
  if (!zoomOn) return;
  zoomOn = false;
  zoomOff = true;
  settling.Cancel();
  exitComputerInfo.object.SetActive(false);
  PlayerCharacterManager::Instance->ClosePlayer();
  if (home::PhoneManager::Instance->IsShown()) home::PhoneManager::Instance->ClosePhone();
  // Settle may have turned this off, so the flight back takes the player's setting again.
  cam.postProcessing = PlayerController::Instance->playerCamera.postProcessing;
}

void ComputerCamera::OpenFreezeAndCamera() {
  zoomOff = false;
  _monitor = nullptr;
  SetSeated(false);
}

// Swaps the player's object and this camera, one active at a time, and lets the screen take
// touches only while seated. The event comes last, so listeners find all of this done.
void ComputerCamera::SetSeated(bool value) {
  PlayerController& controller = *PlayerController::Instance;
  controller.freezed = value;
  controller.playerObj.SetActive(!value);
  controller.StatsPanelControl(!value);
  cam.object.SetActive(value);
  MonitorCanvasObj::Instance->monitorCanvas.touchable = value;
  seated.Raise(value);
}

void ComputerCamera::Update(float dt) {
  // The seat is worked out anew in each frame, so the camera follows when the window changes its
  // shape.
  if (zoomOn && _monitor) FlyTowards(SeatPose(), kTurnIn, dt);
  if (zoomOff) {
    const Pose eyes = PlayerController::Instance->playerCamera.object.GetPose();
    FlyTowards(eyes, kTurnOut, dt);
    if (glm::distance(cam.object.Position(), eyes.position) < kArrivalDistance) OpenFreezeAndCamera();
  }
  if (engine::ButtonDown("exitcomputer") && !engine::Input::Instance->IsTyping()) ZoomOffMonitor();
}

void ComputerCamera::FlyTowards(const Pose& target, float degreesPerMetre, float dt) {
  // A frame of 0.02 seconds gives a step of 0.052 metres, and with it a turn of about 1.7 degrees
  // on the way in.
  const float step = kZoomSpeed * dt;
  cam.object.SetPose({engine::MoveTowards(cam.object.Position(), target.position, step),
                      engine::RotateTowards(cam.object.Rotation(), target.rotation, step * degreesPerMetre)});
}

// Square on to the glass, and as near as shows all of it in a window of this shape.
Pose ComputerCamera::SeatPose() const {
  const Vec2 window = exitComputerInfo.GetCanvas()->Units();
  // The tighter direction decides the size. A window of 1280 by 720 units leaves 1200 by 696,
  // which is 1 and 1.03 times the screen, so it is shown 1200 units wide.
  const Vec2 fit = (window - Vec2(kButtonsWidth, kFrameHeight)) / MonitorCanvasObj::kUnits;
  const float shownWidth = MonitorCanvasObj::kUnits.x * std::min(fit.x, fit.y);
  const float metresPerUnit = _monitor->GlassWidth() / shownWidth;

  const float back = window.y / 2 * metresPerUnit / std::tan(glm::radians(cam.fieldOfView / 2));
  // Centred, that picture has 40 units free on each side while the buttons need 80, so the camera
  // moves aside by the other 40. A window wide enough for both gives 0.
  const float aside = std::max(0.0f, kButtonsWidth - (window.x - shownWidth) / 2) * metresPerUnit;
  const Object& glass = _monitor->monitorCanvasPos;
  return {glass.Position() + glass.Forward() * back - glass.Right() * aside,
          engine::LookRotation(-glass.Forward(), glass.Up())};
}

void ComputerCamera::OpenComputerPanel(PanelStats& window) {
  window.SetMinimized(false);
  OpenedApp(window);
}

void ComputerCamera::OpenedApp(PanelStats& window) {
  window.object.SetActive(true);
  window.object.MoveToFront();
  OpenedAppManager::Instance->OpenedApp(window);
  // The taskbar compares with this to tell whether a click on an entry should minimise its window
  // or raise it.
  LastSiblingObj = window;
  ComputerClickSfx();
}

}  // namespace computer
