/*
 * Runs the obstacle game's window, where the buttons mostly switch panels and Update moves the
 * game on by looking at which panels are active. A start shows the loading panel, Update fills the
 * bar while that panel is active, and a full bar leads to OnLoaded, which shows the course and its
 * picture. The active flag of gamePanel is the shared state: it decides whether the title page
 * shows and whether the bean may be steered.
 */
#include "games/fallgang/fall_gang_game_page.h"

#include "computer/desktop/computer_camera.h"
#include "computer/store/steam_library.h"
#include "engine/physics/active_ragdoll.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"
#include "games/fallgang/fall_gang_object.h"
#include "games/manuel_camera_renderer.h"

namespace games {

FallGangGamePage::FallGangGamePage(engine::Object& window, engine::Object& fallGang,
                                   engine::ActiveRagdoll& ragdoll, engine::FollowCamera& camera,
                                   ManuelCameraRenderer& renderer, const GameControls& controls)
    : Component(window),
      fallGang(fallGang),
      ragdoll(ragdoll),
      camera(camera),
      renderer(renderer),
      loadingSlider(Find<engine::Progress>("loadingSlider")),
      horizontal(controls.AxisNamed("Horizontal")),
      vertical(controls.AxisNamed("Vertical")),
      lookX(controls.AxisNamed("Mouse X")),
      lookY(controls.AxisNamed("Mouse Y")),
      jump(controls.ButtonNamed("Jump")),
      grab(controls.ButtonNamed("Grab")) {
  // The bean is kept out of the list because quitting handles it on its own. With no object marked
  // as the player, playerObject stays null.
  fallGang.ForEachBelow<FallGangObject>([&](FallGangObject& thing) {
    if (thing.isPlayer) {
      playerObject = &thing;
    } else {
      fallgangObjects.push_back(&thing);
    }
  });
  Find<engine::Button>("StartFallGame").clicked.Listen(*this, &FallGangGamePage::StartFallGame);
  Find<engine::Button>("QuitGameButton").clicked.Listen(*this, &FallGangGamePage::QuitFallGame);
}

void FallGangGamePage::OnShow() {
  loadingSlider.SetValue(0);
  loadingPanel.SetActive(false);
  bgBlack.SetActive(false);
}

// Closing the window quits the game, as switching the computer off does; the course is hidden too, so that
// nothing of it runs or draws behind a closed window.
void FallGangGamePage::OnHide() {
  QuitFallGame();
  fallGang.SetActive(false);
}

void FallGangGamePage::StartFallGame() { loadingPanel.SetActive(true); }

void FallGangGamePage::QuitFallGame() {
  // This also runs when a window is closed whose game was never started; things that have not
  // started yet ignore Backup.
  if (playerObject) playerObject->Backup();
  gamePanel.SetActive(false);
  GameRawImage.SetActive(false);
  bgBlack.SetActive(false);
  for (FallGangObject* thing : fallgangObjects) thing->Backup();
  if (computer::SteamLibrary* library = computer::SteamLibrary::Instance.Get()) library->ShutdownGame();
}

void FallGangGamePage::Update(float dt) {
  const computer::ComputerCamera* seat = computer::ComputerCamera::Instance.Get();
  ragdoll.playerControl = seat && seat->zoomOn && gamePanel.IsActive();
  // Steers on the title page too: the controls then read as at rest, so the last move is
  // overwritten with zero and does not linger.
  Steer(dt);
  menu.SetActive(!gamePanel.IsActive());
  if (!loadingPanel.IsActive()) return;
  if (loadingSlider.Value() < kLoaded) {
    loadingSlider.SetValue(loadingSlider.Value() + dt * kLoadingSpeed);
    return;
  }
  // Hidden before OnLoaded, so that the next Update returns early and each start loads only once.
  loadingPanel.SetActive(false);
  OnLoaded();
}

void FallGangGamePage::OnLoaded() {
  for (engine::Object* part : {&fallGang, &bgBlack, &gamePanel, &GameRawImage}) part->SetActive(true);
  // Read again at every load, so that the picture rate follows the case the player sits at now.
  renderer.SetFpsFromCase();
}

// The stick walks the bean the way the camera looks, and the look pad turns the camera about it.
void FallGangGamePage::Steer(float dt) {
  // The camera turns first, so that the walk below uses this frame's view.
  camera.Look(engine::Vec2(lookX.Value(), -lookY.Value()) * kLookSpeed * dt);
  const engine::Vec3 ahead = camera.Ahead();
  const engine::Vec3 right = glm::cross(engine::kUp, ahead);
  ragdoll.controls.move = ahead * vertical.Value() + right * horizontal.Value();
  ragdoll.controls.grab = grab.Held();
  // Only raised here, never lowered: assigning Down() each frame could wipe out a press before the
  // ragdoll has taken it.
  if (jump.Down()) ragdoll.controls.jump = true;
}

}  // namespace games
