/*
 * Holds the shared screen and takes it through power-on, boot, desktop and power-off. CaseStart
 * remembers the case and starts the Boot routine, which shows one screen after another; CaseStop
 * undoes this and hides the windows that AddWindow collected. Presses on the surface raise the
 * window beneath them, and taps on its controls make the click sound.
 */
#include "computer/desktop/monitor_canvas_obj.h"

#include "computer/desktop/computer_click.h"
#include "computer/desktop/opened_app_manager.h"
#include "computer/hardware/case.h"
#include "engine/core/band.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/screens.h"
#include "engine/ui/surface.h"

namespace computer {
namespace {

using engine::Element;
using engine::Object;
using engine::Screens;
using engine::Surface;

// Slowest first: a computer boots by the last row that its disks reach.
constexpr engine::Band<BootTimes> kBootTimes[] = {
    {0, {11, 15}},  {300, {9, 12}}, {500, {7, 10}},    {1500, {6, 7}},
    {2500, {5, 5}}, {4000, {4, 3}}, {5000, {3, 1.5f}},
};

/// It stays hidden until a monitor takes it.
Surface& AddScreen(Object& parent) {
  Object& screen = parent.AddChild("monitorCanvas", false);
  auto& surface = screen.Add<Surface>(MonitorCanvasObj::kUnits, engine::Vec2(1));
  Screens::Instance->Get("computer/screen").Copy(screen);
  return surface;
}

void ClickFor(const Element& tapped) {
  const engine::Control* control = tapped.object.Get<engine::Button>();
  if (!control) control = tapped.object.Get<engine::Toggle>();
  // A disabled control makes no sound, nor does one that is marked silent.
  if (control && control->IsInteractable() && !tapped.object.GetAbove<Silent>()) ComputerClickSfx();
}

void RaiseWindowOf(const Element& touched) {
  if (PanelStats* window = touched.object.GetAbove<PanelStats>()) window->object.MoveToFront();
}

}  // namespace

// A total of 1000 reaches the row of 500 but not that of 1500, so it gives 7 seconds of boot
// screen and 10 of loading.
BootTimes BootTimesFor(int totalHddSpeed) { return engine::Lookup(kBootTimes, totalHddSpeed); }

MonitorCanvasObj::MonitorCanvasObj(Object& object) : Component(object), monitorCanvas(AddScreen(object)) {
  monitorCanvas.pressed.Listen(RaiseWindowOf);
  monitorCanvas.tapped.Listen(ClickFor);
}

PanelStats& MonitorCanvasObj::AddWindow(std::string_view screen) {
  return *allPanels.emplace_back(&Screens::Instance->Get(screen).CopyHidden(windows).Require<PanelStats>());
}

void MonitorCanvasObj::CaseStart(Case& _case) {
  // This must come before `myCase` changes, because CaseStop switches off the case that is stored
  // there.
  if (globalCaseOpen) CaseStop(false);
  myCase = _case;
  _case.SetCaseStart(true);
  globalCaseOpen = true;
  caseHeat.Give(1);
  boot = StartRoutine(Boot(BootTimesFor(_case.TotalHddSpeed())));
}

engine::Routine MonitorCanvasObj::Boot(BootTimes times) {
  SetupPanel.SetActive(false);
  ShowOnly(&bootScreen);
  co_await Seconds(times.bootScreen);
  ShowOnly(&loadingScreen);
  co_await Seconds(times.loadingScreen);
  ShowOnly(&desktop);
}

void MonitorCanvasObj::ShowDesktop() {
  // Without this, a boot still under way would go on to put its next screen over the desktop.
  boot.Cancel();
  ShowOnly(&desktop);
}

// Null matches none of the three and so hides them all.
void MonitorCanvasObj::ShowOnly(const Object* screen) {
  for (Object* each : {&bootScreen, &loadingScreen, &desktop}) each->SetActive(each == screen);
}

// Runs in full even when the computer is off. The windows are hidden directly, without ClosePanel,
// so they make no click, and their taskbar entries go all at once.
void MonitorCanvasObj::CaseStop(bool companentStop) {
  for (PanelStats* window : allPanels) window->object.SetActive(false);
  OpenedAppManager::Instance->CloseAllOpenPanels();
  boot.Cancel();
  ShowOnly(nullptr);
  if (companentStop) SetupPanel.SetActive(true);
  // `globalCaseOpen` is cleared only afterwards, so listeners can still get the case of a running
  // computer from RunningCase.
  CloseEvents.Raise();

  globalCaseOpen = false;
  caseHeat.TakeBack();
  downPanel.SetActive(false);
  // `myCase` keeps its value after power-off, which is why RunningCase checks the flag too. It is
  // empty if no case was ever started.
  if (myCase) myCase->SetCaseStart(false);
}

}  // namespace computer
