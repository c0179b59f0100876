/*
 * Keeps one taskbar entry for each name among the opened windows, and lets a click on it minimise
 * or raise its window. ComputerCamera reports openings and PanelStats reports closings, while a
 * power-off clears the whole bar.
 */
#include "computer/desktop/opened_app_manager.h"

#include <algorithm>

#include "computer/desktop/computer_camera.h"
#include "engine/ui/controls/button.h"

namespace computer {

OpenedApp::OpenedApp(engine::Object& object, PanelStats& appObj) : Component(object), appObj(appObj) {
  appObj.Label(object);
  object.Require<engine::Button>().clicked.Listen(*this, &OpenedApp::OpenApp);
}

void OpenedApp::OpenApp() {
  ComputerCamera& computerCam = *ComputerCamera::Instance;
  // Only the window opened or raised last is minimised by a click, and only if it is in sight. Any
  // other click brings its window back.
  appObj.SetMinimized(computerCam.LastSiblingObj == &appObj && !appObj.IsMinimized());
  // OpenComputerPanel would not do here, as it clears the minimised state that was just set.
  computerCam.OpenedApp(appObj);
}

OpenedAppManager::Entries::iterator OpenedAppManager::EntryOf(const PanelStats& window) {
  return std::ranges::find_if(allOpenedApps,
                              [&](const auto* entry) { return entry->appObj.panelName == window.panelName; });
}

void OpenedAppManager::OpenedApp(PanelStats& window) {
  if (EntryOf(window) == allOpenedApps.end())
    allOpenedApps.push_back(&openedAppObj.Add<computer::OpenedApp>(window));
}

void OpenedAppManager::AppClosed(const PanelStats& window) {
  const auto entry = EntryOf(window);
  if (entry == allOpenedApps.end()) return;
  (*entry)->object.Destroy();
  // The entry's object is destroyed first, since erasing invalidates the iterator that leads to
  // it.
  allOpenedApps.erase(entry);
}

void OpenedAppManager::CloseAllOpenPanels() {
  openedAppObj.Clear();
  allOpenedApps.clear();
}

}  // namespace computer
