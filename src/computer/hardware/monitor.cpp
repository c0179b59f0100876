/*
 * Moves the one shared screen to the monitor that was set up last. SetupNewTable records the desk
 * both here and in ComputerPanel, and CarriesScreen compares the two, so that moving or removing
 * an earlier desk's monitor leaves the screen alone.
 */
#include "computer/hardware/monitor.h"

#include "computer/apps/computer_panel.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "engine/ui/surface.h"
#include "player/desk/table.h"

namespace computer {

void Monitor::SetupNewTable(player::Table& table) {
  _table = table;
  ComputerPanel::Instance->currentTable = table;

  MonitorCanvasObj& screen = *MonitorCanvasObj::Instance;
  // The width becomes the glass width, and the height follows in the proportions of kUnits.
  screen.monitorCanvas.SetMetres(MonitorCanvasObj::kUnits * GlassWidth() / MonitorCanvasObj::kUnits.x);
  screen.monitorCanvas.object.SetActive(true);
  screen.SetupPanel.SetActive(!screen.globalCaseOpen);
  OnMoved();
}

void Monitor::CloseSetup() {
  // Tested before _table is cleared, since CarriesScreen needs it. A repeated call finds no table
  // and hides nothing.
  if (CarriesScreen()) MonitorCanvasObj::Instance->monitorCanvas.object.SetActive(false);
  _table = nullptr;
}

// The screen follows it and is not its child, since it must outlive every monitor.
void Monitor::OnMoved() {
  if (CarriesScreen()) MonitorCanvasObj::Instance->monitorCanvas.object.SetPose(monitorCanvasPos.GetPose());
}

bool Monitor::CarriesScreen() const { return _table && _table == ComputerPanel::Instance->currentTable; }

}  // namespace computer
