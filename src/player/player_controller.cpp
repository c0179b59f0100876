/*
 * Turns button presses into opened or closed panels, and decides whether the player may walk.
 * Panels share the single flag `freezed`: opening one sets it and ClosePanel clears it. Escape
 * goes through `panels` in order and falls back on pausing. Teleports and loaded positions take
 * one path, which suspends walking for a moment.
 */
#include "player/player_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/store/key.h"
#include "engine/web/advertising.h"
#include "foundation/hud/streamer_badge.h"
#include "player/bag/inventory.h"
#include "player/walking/camera_controller.h"
#include "player/walking/first_person_controller.h"

namespace player {
namespace {

using engine::ButtonDown;
using engine::Object;
using engine::Vec3;

constexpr engine::Key<float> kPlayerPos[] = {{"playerPosX"}, {"playerPosY"}, {"playerPosZ"}};
constexpr float kTeleportSeconds = 0.5f;
constexpr float kBagAdSeconds = 60;
constexpr float kEscapeAdSeconds = 120;   // and the phone's
constexpr float kFarthestPlace = 10'000;  // metres from the middle of the town
constexpr float kGroundReach = 3;         // above and below a saved place

// A panel that waits for another is skipped while that other is shown, so one press closes the
// inner one and the next press can reach the outer.
bool EscapeCloses(const Panel& panel) {
  return panel.close && panel.object.IsActive() && std::ranges::none_of(panel.waitsFor, &Object::IsActive);
}

// A spoilt file may hold a place far away or in the ground, where no one could walk again.
bool IsAPlaceToStand(const Object& body, Vec3 position) {
  // Written as a negated "less than" so that a NaN coordinate is refused too, since every
  // comparison with NaN is false.
  if (!(glm::length(position) < kFarthestPlace)) return false;
  const Vec3 reach(0, kGroundReach, 0);
  // A place at height 1 is probed from 4 down to -2. The "Player" layer is left out, or the
  // player's own body could pass for ground.
  return engine::Physics::Of(body)
      .Linecast(position + reach, position - reach, engine::LayerMask::AllBut({"Player"}))
      .has_value();
}

}  // namespace

PlayerController::PlayerController(Object& object, Object& playerObj)
    : Component(object),
      playerObj(playerObj),
      playerCamera(playerObj.Find<engine::Camera>("PlayerCamera")),
      cameraController(playerObj.Find<CameraController>("LookRig")),
      firstPersonController(playerObj.Require<FirstPersonController>()) {}

void PlayerController::Update(float) {
  if (ButtonDown("inventory")) {
    if (AllPanelIsClosed()) Inventory::Instance->Toggle();
    // Asked on every press, even when an open panel kept the bag from toggling.
    timer.AskAfter(kBagAdSeconds);
  }
  if (ButtonDown("skill")) {
    ToggleSkillPanel();
    timer.AskAfter(kBagAdSeconds);
  }
  if (ButtonDown("tab") && playerStats) playerStats->ToggleBool("on");
  if (ButtonDown("escape") || ButtonDown("pause")) {
    Escape();
    timer.AskAfter(kEscapeAdSeconds);
  }
  // The phone answers its own button; the pacing is shared with the others here.
  if (ButtonDown("phone")) timer.AskAfter(kEscapeAdSeconds);
}

bool PlayerController::CanWalk() const {
  // Four independent reasons can stop walking, so clearing `freezed` alone need not give it back.
  return !freezed && !IsPaused() && playerObj.IsActive() && !engine::Advertising::Instance->IsShowing();
}

bool PlayerController::AllPanelIsClosed() const {
  // The pause panel counts as open here whether or not it has a row in `panels`.
  return !IsPaused() && std::ranges::none_of(panels, [](const Panel& panel) {
    return panel.keepsOthersShut && panel.object.IsActive();
  });
}

void PlayerController::ClosePanel(Object& panel) {
  panel.SetActive(false);
  // This is a flag and not a count: one call clears it, however many times Freeze was called.
  freezed = false;
}

void PlayerController::ToggleSkillPanel() {
  // Closing comes first, since the open panel has set `freezed` itself and the check below would
  // then refuse.
  if (skillPanelObj->IsActive()) return ClosePanel(*skillPanelObj);
  // Both tests are needed: the input can be taken without a shown panel that counts, for instance
  // by one whose `keepsOthersShut` is false.
  if (!AllPanelIsClosed() || freezed) return;
  skillPanelObj->SetActive(true);
  Freeze();
  foundation::StreamerBadge::Instance->streamInfo.SetActive(false);
}

void PlayerController::Escape() {
  const auto panel = std::ranges::find_if(panels, EscapeCloses);
  // Only the first match is closed, so the order of the rows decides which panel goes first when
  // several are shown.
  if (panel != panels.end()) return panel->close();
  SetPaused(!IsPaused());
}

void PlayerController::SetPaused(bool value) {
  // Without a pause panel the game cannot pause, and time is left alone.
  if (!pausePanelObj) return;
  pausePanelObj->SetActive(value);
  // IsPaused reads the panel itself, so hiding that panel by any way but SetPaused would leave
  // time standing still.
  engine::Time::Instance->scale = value ? 0 : 1;
}

void PlayerController::StatsPanelControl(bool situtation) {
  if (playerStats) playerStats->SetBool("on", situtation);
}

void PlayerController::SetNewPositionAndRotation(const Object& target) {
  SetNewPositionAndRotation(target.Position());
  playerObj.SetRotation(target.Rotation());
}

void PlayerController::SetNewPositionAndRotation(Vec3 position) {
  // Walking is switched off before the move and comes back through the delayed call.
  firstPersonController.SetEnabled(false);
  playerObj.SetPosition(position);
  CallAfter(kTeleportSeconds, &PlayerController::OpenFirstPersonController);
}

void PlayerController::OpenFirstPersonController() { firstPersonController.SetEnabled(true); }

void PlayerController::SavePlayer() const {
  for (int axis = 0; axis < 3; ++axis) kPlayerPos[axis].Set(playerObj.Position()[axis]);
}

void PlayerController::LoadPlayer() {
  Vec3 position = playerObj.Position();
  // Each axis falls back on its present value, so with nothing saved the player's current position
  // is what gets tested.
  for (int axis = 0; axis < 3; ++axis) position[axis] = kPlayerPos[axis].GetOr(position[axis]);
  // A refused position leaves the player where they already stand.
  if (IsAPlaceToStand(playerObj, position)) SetNewPositionAndRotation(position);
}

}  // namespace player
