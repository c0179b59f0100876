/*
 * Runs a paid ride to a home. Go checks the balance, takes the fare, stores the destination and
 * starts a routine that fades out, leaves the computer, moves the player and fades back in. If the
 * window closes first, OnHide finishes the ride through the same Arrive and EndRide, with
 * destination and teleportRoutineOn keeping either from being done twice. Update keeps the
 * balance, the exit hint and the chosen home's picture current.
 */
#include "computer/homes/zuber_app.h"

#include <cmath>
#include <string>

#include "computer/desktop/computer_camera.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/clip.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "player/player_controller.h"

namespace computer {
namespace {

using engine::Seconds;
using foundation::kCardMoney;

void SetFade(bool on) { foundation::SleepManager::Instance->faderAnim.SetBool("on", on); }

}  // namespace

ZuberApp::ZuberApp(engine::Object& object, engine::Object& town) : Component(object) {
  for (int i = 0; i < kHomes; ++i) {
    const std::string home = "home" + std::to_string(i + 1);
    house[i] = &Find("house" + std::to_string(i + 1));
    houseTeleportPos[i] = &town.Find(home + "/arrival");
  }
  Find<engine::Button>("Go").clicked.Listen(*this, &ZuberApp::Go);
}

void ZuberApp::Update(float) {
  exitComputerInfo.SetActive(ComputerCamera::Instance && ComputerCamera::Instance->zoomOn);
  moneyTxt.SetText(foundation::Dollars(kCardMoney.Get()));
  const float value = locationSlider.Value();
  // Between two stops, such as at 1.5, or outside 0 to 4, the last picture stays.
  if (value != std::round(value) || value < 0 || value >= kHomes) return;
  for (int i = 0; i < kHomes; ++i) house[i]->SetActive(i == static_cast<int>(value));
}

void ZuberApp::Go() {
  if (kCardMoney.Get() < kRidePrice) return foundation::Warn(engine::Tr("Insufficient funds"), 1.5f);
  // The refusals all come before the charge, so a second press during a ride or a stop out of
  // range costs nothing.
  if (teleportRoutineOn) return;
  // A slider at 2.4 rounds to stop 2, which is "home3".
  const int stop = static_cast<int>(std::lround(locationSlider.Value()));
  if (stop < 0 || stop >= kHomes) return;
  kCardMoney.Add(-kRidePrice);
  destination = houseTeleportPos[stop];
  StartRoutine(TeleportRoutine());
}

engine::Routine ZuberApp::TeleportRoutine() {
  teleportRoutineOn = true;
  SetFade(true);
  foundation::AudioManager::Instance->PlaySound(foundation::Clip::carGoHomeRoutine, 1);
  // The car waits at the door: the player gets up from the computer under the fade.
  if (ComputerCamera::Instance) ComputerCamera::Instance->ZoomOffMonitor();
  // Waits a second, and then for as long as the camera's zoomOff is set, so that the player is not
  // moved while still leaving the monitor.
  co_await Seconds(1);
  while (ComputerCamera::Instance && ComputerCamera::Instance->zoomOff) co_await engine::NextFrame();
  Arrive();
  co_await Seconds(2);
  EndRide();
}

void ZuberApp::Arrive() {
  if (!destination) return;
  player::PlayerController::Instance->SetNewPositionAndRotation(*destination);
  // Cleared so that a later call does nothing: if the window closes in the two seconds after the
  // arrival, OnHide lifts the fade without moving the player again.
  destination = nullptr;
}

void ZuberApp::EndRide() {
  SetFade(false);
  teleportRoutineOn = false;
}

// A ride that the window's closing cuts short still arrives, and never leaves the screen dark.
void ZuberApp::OnHide() {
  if (!teleportRoutineOn) return;
  Arrive();
  EndRide();
}

}  // namespace computer
