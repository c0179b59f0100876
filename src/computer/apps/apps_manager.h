#pragma once

#include <vector>

#include "computer/desktop/applications.h"
#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/store/key.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/row_template.h"

namespace computer {

/// An application's tile in the installer.
class App : public engine::Component {
 public:
  App(engine::Object& object, const Application& application, std::vector<engine::Object*> icons);

  /// Shows what the store says of it.
  void Restore() { ShowState(key.Is(kComplete)); }
  void Advance(float dt);

 private:
  static constexpr std::string_view kComplete = "complete";

  void Update(float dt) override;
  void Download();
  void ShowState(bool isInstalled);

  const engine::Key<std::string> key;
  const int quest;
  const std::vector<engine::Object*> icons;
  bool installing = false;
  float seconds = 0;
  engine::LastValue<int> shownTenths;

  engine::Button& Btn = Find<engine::Button>("Btn");
  engine::Object& setupProgress = Find("setupProgress");
  engine::Progress& setupSlider = Find<engine::Progress>("setupSlider");
  engine::Text& valueTxt = Find<engine::Text>("valueTxt");
  engine::Object& setupisCompleteTxt = Find("setupisCompleteTxt");
};

/// Runs the installs. It is on the desktop, so they go on while the installer's window is closed, and wait
/// while the computer is off.
class AppsManager : public engine::Component, public engine::Shared<AppsManager> {
 public:
  AppsManager(engine::Object& object, engine::Object& installer)
      : Component(object), appObj(installer.Find<engine::RowTemplate>("appObj")) {}

  /// Lists it in the installer. Its icons show once it is installed.
  void Offer(const Application& application, const PanelStats& window, std::vector<engine::Object*> icons);

 private:
  void OnShow() override;
  void Update(float dt) override;

  engine::RowTemplate& appObj;
  std::vector<App*> apps;
};

}  // namespace computer
