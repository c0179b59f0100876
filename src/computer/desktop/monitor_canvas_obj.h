#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "computer/desktop/panel_stats.h"
#include "engine/core/event.h"
#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "home/climate/world_climate.h"

namespace engine {
class Element;
class Surface;
}  // namespace engine

namespace computer {

class Case;

struct BootTimes {
  bool operator==(const BootTimes&) const = default;

  float bootScreen = 0;
  float loadingScreen = 0;
};

BootTimes BootTimesFor(int totalHddSpeed);

/// The one screen that all computers share, and its power. The monitor that was put on a desk last shows it.
/// Its own object is always active; all that is on `desktop` is hidden while the computer is off.
class MonitorCanvasObj : public engine::Component, public engine::Shared<MonitorCanvasObj> {
 public:
  static constexpr engine::Vec2 kUnits{1200, 675};

  explicit MonitorCanvasObj(engine::Object& object);

  /// Builds a closed window from a screen whose root is an `<app-window>`.
  PanelStats& AddWindow(std::string_view screen);

  /// Only one computer runs at a time.
  void CaseStart(Case& _case);
  /// When a part has left the desk, the checklist shows afterwards. Otherwise the screen stays dark.
  void CaseStop(bool companentStop);
  /// Ends the boot.
  void ShowDesktop();

  engine::Surface& monitorCanvas;
  engine::Object& SetupPanel = Find("SetupPanel");
  engine::Object& desktop = Find("desktop");
  /// The desktop above the taskbar, for what lies over every window.
  engine::Object& overlay = Find("overlay");
  engine::Object& downPanel = Find("downPanel");

  bool globalCaseOpen = false;
  /// The running computer warms the home that it was started in by a degree.
  home::HeatSource caseHeat;
  /// The case that was switched on last.
  engine::Ref<Case> myCase;
  /// That of the computer that runs, or none: what a page that needs a case looks at.
  Case* RunningCase() const { return globalCaseOpen ? myCase.Get() : nullptr; }
  /// At every power-off, once the windows are closed; also when the computer was off already.
  engine::Event<> CloseEvents;

 private:
  friend void ComputerClickSfx();

  engine::Routine Boot(BootTimes times);
  void ShowOnly(const engine::Object* screen);

  engine::Object& bootScreen = Find("bootScreen");
  engine::Object& loadingScreen = Find("loadingScreen");
  engine::Object& windows = Find("windows");
  std::vector<PanelStats*> allPanels;
  engine::Pending boot;
  engine::LastValue<std::uint64_t> clickFrame;
};

}  // namespace computer
