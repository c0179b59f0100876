/*
 * Builds a closed window for an application and an icon for it in each of two lists on the shared
 * screen. A click on either icon hides the start menu's panel and passes the window to
 * ComputerCamera, which opens it. The short overload runs the long one with a throwaway list and
 * `shown` set, so its icons are visible at once.
 */
#include "computer/desktop/applications.h"

#include "computer/apps/apps_manager.h"
#include "computer/desktop/computer_camera.h"
#include "computer/desktop/computer_hover_manager.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/row_template.h"

namespace computer {
namespace {

using engine::Object;

Object& AddIcon(std::string_view list, PanelStats& window) {
  MonitorCanvasObj& screen = *MonitorCanvasObj::Instance;
  Object& icon = screen.desktop.Find<engine::RowTemplate>(list).Add();
  icon.name = window.object.name + "Icon";
  window.Label(icon);
  icon.Require<engine::Button>().clicked.Listen(window, [&screen, &window] {
    screen.downPanel.SetActive(false);
    ComputerCamera::Instance->OpenComputerPanel(window);
  });
  return icon;
}

}  // namespace

Object& AddApplication(const Application& application) {
  std::vector<Object*> icons;
  return AddApplication(application, icons, true);
}

Object& AddApplication(const Application& application, std::vector<Object*>& icons, bool shown) {
  PanelStats& window = MonitorCanvasObj::Instance->AddWindow(application.screen);
  Object& desktopIcon = AddIcon("desktopIconObj", window);
  Object& menuIcon = AddIcon("menuIconObj", window);
  desktopIcon.Add<ComputerInfo>(application.help);
  // Whatever the caller's list held is replaced: the desktop icon comes first, the menu icon
  // second.
  icons = {&desktopIcon, &menuIcon};
  for (Object* icon : icons) icon->SetActive(shown);
  // This has to follow the filling of `icons`, which the offer takes along. An application without
  // a key is not offered.
  if (!application.key.empty()) AppsManager::Instance->Offer(application, window, icons);
  return window.object;
}

}  // namespace computer
