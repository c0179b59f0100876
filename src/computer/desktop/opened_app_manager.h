#pragma once

#include <vector>

#include "computer/desktop/panel_stats.h"
#include "engine/core/shared.h"
#include "engine/ui/element.h"
#include "engine/ui/row_template.h"

namespace computer {

/// An open window's entry on the taskbar.
class OpenedApp : public engine::Component {
 public:
  OpenedApp(engine::Object& object, PanelStats& appObj);

  PanelStats& appObj;

 private:
  void Update(float) override { inSight.SetOpacity(appObj.IsMinimized() ? 0 : 1); }
  void OpenApp();

  engine::Element& inSight = Find<engine::Element>("inSight");
};

/// The taskbar's entries, in the order in which their windows were opened. Windows of one name share one.
class OpenedAppManager : public engine::Component, public engine::Shared<OpenedAppManager> {
 public:
  using Component::Component;

  void OpenedApp(PanelStats& window);
  void AppClosed(const PanelStats& window);
  void CloseAllOpenPanels();

  using Entries = std::vector<computer::OpenedApp*>;
  /// In the order of opening.
  const Entries& AllOpenedApps() const { return allOpenedApps; }

 private:
  Entries::iterator EntryOf(const PanelStats& window);

  engine::RowTemplate& openedAppObj = Find<engine::RowTemplate>("openedAppObj");
  Entries allOpenedApps;
};

}  // namespace computer
