/*
 * Gives a window its title bar buttons, its minimised state and the look of its icons. Minimising
 * only sets a flag on the animator and leaves the object active, whereas closing deactivates the
 * object and takes its entry off the taskbar.
 */
#include "computer/desktop/panel_stats.h"

#include "computer/desktop/computer_click.h"
#include "computer/desktop/header.h"
#include "computer/desktop/opened_app_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"

namespace computer {

using engine::Button;

PanelStats::PanelStats(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      panelName(node.Text("title")),
      panelIcon(node.Text("icon")),
      accent(node.Get<engine::Color>("accent")),
      animator(object.Require<engine::Animator>()) {
  // A window that fills the desktop gets no Header, so it cannot be dragged.
  if (!node.Get("fills", false)) Find("titleBar").Add<Header>();
  Find<Button>("titleBar/Minimize").clicked.Listen(*this, &PanelStats::Minimize);
  Find<Button>("titleBar/ClosePanel").clicked.Listen(*this, &PanelStats::ClosePanel);
}

void PanelStats::Minimize() {
  SetMinimized(true);
  // A tap on the button clicks too, but ComputerClickSfx sounds once in a frame, so both in one
  // frame are heard as one.
  ComputerClickSfx();
}

void PanelStats::ClosePanel() {
  OpenedAppManager::Instance->AppClosed(*this);
  object.SetActive(false);
  ComputerClickSfx();
}

void PanelStats::SetMinimized(bool value) { animator.SetBool("minimize", value); }
bool PanelStats::IsMinimized() const { return animator.GetBool("minimize"); }

// Desktop icons, menu icons and taskbar entries all get their look here, so each needs children
// named "appImage" and "appName".
void PanelStats::Label(engine::Object& entry) const {
  auto& appImage = entry.Find<engine::Icon>("appImage");
  appImage.SetIcon(panelIcon);
  appImage.SetAccent(accent);
  entry.Find<engine::Text>("appName").SetTranslated(panelName);
}

}  // namespace computer
