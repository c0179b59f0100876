#include "scenes/computer.h"

#include "computer/bank/atm_panel.h"
#include "computer/desktop/computer_camera.h"
#include "computer/desktop/computer_hover_manager.h"
#include "computer/desktop/down_bar.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/opened_app_manager.h"
#include "computer/desktop/player_character_manager.h"
#include "computer/desktop/start_screens.h"
#include "computer/hardware/case_panel.h"
#include "computer/internet/internet_manager.h"
#include "computer/internet/internet_setter.h"
#include "computer/internet/turbo.h"
#include "engine/animation/animator.h"
#include "engine/scene/stage.h"
#include "foundation/quests/quest_manager.h"
#include "player/map/hud_navigation_manager.h"
#include "player/player_controller.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using engine::Object;

/// The parts of the HUD that would lie over the screen.
constexpr std::string_view kHiddenWhileSeated[] = {"menuButtons", "questTab", "Navigation", "phoneButton",
                                                   "phoneTip"};

/// The HUD makes way for the screen, and comes back as it was: a folded list of quests stays folded.
void Seated(bool isSeated, bool& questsWereOpen) {
  for (const std::string_view id : kHiddenWhileSeated) engine::SceneRoot().Find(id).SetActive(!isSeated);
  engine::Animator& quests = foundation::QuestManager::Instance->questPanel;
  if (isSeated) questsWereOpen = quests.GetBool("open");
  quests.SetBool("open", !isSeated && questsWereOpen);
  player::HudNavigationManager& markers = *player::HudNavigationManager::Instance;
  isSeated ? markers.CloseAllHuds() : markers.CheckAndOpenHuds();
}

void AddDesktop(Object& parent) {
  auto& screen = parent.Add<computer::MonitorCanvasObj>();
  screen.SetupPanel.Add<computer::Checklist>();
  parent.Find("bootScreen").Add<computer::BootScreen>();
  screen.desktop.Add<computer::DownBar>();
  screen.desktop.Find("volume").Add<computer::ComputerSound>();
  parent.Add<computer::TurboManager>(screen.desktop.Find("turboObj"));
  screen.desktop.Find("openedAppParent").Add<computer::OpenedAppManager>();
  screen.desktop.Find("computerHoverObj").Add<computer::ComputerHoverManager>();
}

}  // namespace

void AddComputer(Object& root) {
  Object& computer = root.AddChild("Computer");
  computer.Add<computer::CasePanel>();
  computer.Add<computer::PlayerCharacterManager>();
  computer.Add<computer::InternetManager>();
  computer::InternetSetter::AddToHomes(root.Find("town"));
  AddScreen(computer, "computer/seat")
      .Add<computer::ComputerCamera>()
      .seated.Listen([questsWereOpen = true](bool isSeated) mutable { Seated(isSeated, questsWereOpen); });
  AddDesktop(computer);
  engine::Object& atm = AddScreen(computer, "computer/atm").Find("atmObj");
  atm.Add<computer::AtmPanel>();
  player::PlayerController::Instance->atmObj = atm;
  AddApplications();
  AddSites();
}

}  // namespace scenes
