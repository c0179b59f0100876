#pragma once

#include "computer/desktop/panel_stats.h"
#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "foundation/ads/ad_moments.h"

namespace engine {
class Camera;
class Element;
}  // namespace engine

namespace computer {

class Monitor;

/// The player at the computer: the camera's flight to the screen and back, and the windows that they open.
/// It is on the canvas of the buttons that stand beside the screen.
class ComputerCamera : public engine::Component, public engine::Shared<ComputerCamera> {
 public:
  explicit ComputerCamera(engine::Object& object);

  /// Sits down, whether or not the computer runs.
  void ZoomMonitor(Monitor& monitor);
  /// Gets up. The computer stays on, with its windows.
  void ZoomOffMonitor();

  /// Opens a window, or brings it back.
  void OpenComputerPanel(PanelStats& window);
  /// The same, but a minimised one stays so.
  void OpenedApp(PanelStats& window);

  /// From sitting down until the flight back begins.
  bool zoomOn = false;
  /// During the flight back.
  bool zoomOff = false;
  /// Until the player is back on their feet.
  engine::Ref<Monitor> _monitor;
  /// The window that was opened last, or raised from the taskbar.
  engine::Ref<PanelStats> LastSiblingObj;

  /// True as the player sits down, and false once they are back on their feet.
  engine::Event<bool> seated;
  /// Two seconds after sitting down, unless the player has got up again.
  engine::Event<> OpenStreamCamera;

 private:
  void Update(float dt) override;
  engine::Routine Settle();
  void FlyTowards(const engine::Pose& target, float degreesPerMetre, float dt);
  engine::Pose SeatPose() const;
  void OpenFreezeAndCamera();
  void SetSeated(bool value);

  engine::Camera& cam;
  engine::Element& exitComputerInfo;
  engine::Pending settling;
  foundation::AdPacer timer;
};

}  // namespace computer
