#pragma once

#include <functional>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "foundation/ads/ad_moments.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace player {

class CameraController;
class FirstPersonController;
class PlayerRay;

/// A row of the escape order: something that covers the game while its object is shown.
struct Panel {
  const engine::Object& object;
  /// What escape does to it. Without this, escape passes over it.
  std::function<void()> close;
  /// Escape also passes over it while one of these is shown.
  std::vector<const engine::Object*> waitsFor;
  /// Whether `AllPanelIsClosed` counts it.
  bool keepsOthersShut = true;
};

/// The hub of the player: who has the input, the buttons that open and close panels, and where the player
/// stands. It is not on the player's own object, which a seat or a car switches off.
class PlayerController : public engine::Component, public engine::Shared<PlayerController> {
 public:
  PlayerController(engine::Object& object, engine::Object& playerObj);

  void Freeze() { freezed = true; }
  /// Whether the thumbs steer the player: not frozen, paused, switched off or behind an advertisement.
  bool CanWalk() const;

  bool AllPanelIsClosed() const;
  /// Hides a panel, and gives the input back.
  void ClosePanel(engine::Object& panel);
  bool IsPaused() const { return pausePanelObj && pausePanelObj->IsActive(); }
  void ClosePausePanel() { SetPaused(false); }
  void StatsPanelControl(bool situtation);

  /// The player stands still there for half a second. Neither turns the view.
  void SetNewPositionAndRotation(const engine::Object& target);
  void SetNewPositionAndRotation(engine::Vec3 position);
  void SavePlayer() const;
  void LoadPlayer();

  /// Something other than walking has the input. Whoever takes it sets this, and whoever closes that clears
  /// it.
  bool freezed = false;
  /// Escape closes the first of these that it can, and pauses when there is none.
  std::vector<Panel> panels;
  engine::Ref<PlayerRay> playerRay;
  engine::Ref<engine::Object> pausePanelObj;
  engine::Ref<engine::Object> skillPanelObj;
  engine::Ref<engine::Object> atmObj;
  /// Shows the needs while its "on" is set.
  engine::Ref<engine::Animator> playerStats;

  engine::Object& playerObj;
  engine::Camera& playerCamera;
  CameraController& cameraController;
  FirstPersonController& firstPersonController;

 private:
  void Update(float dt) override;
  void ToggleSkillPanel();
  void Escape();
  void SetPaused(bool value);
  void OpenFirstPersonController();

  foundation::AdPacer timer;  // one for all of its buttons
};

}  // namespace player
