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
#include "engine/ui/canvas.h"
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

/// How far above the foot of the screen the need status line goes while seated: to the middle of the taskbar,
/// clear of the stream's figures at the top of the desktop.
constexpr float kSeatedStatusRise = 64;

/// The HUD makes way for the screen, and comes back as it was: a folded list of quests stays folded.
void Seated(bool isSeated, bool& questsWereOpen, engine::Vec2& walkingStatusOffset) {
  for (const std::string_view id : kHiddenWhileSeated) engine::SceneRoot().Find(id).SetActive(!isSeated);
  auto& status = engine::SceneRoot().Find("statusObj").Require<engine::Element>();
  if (isSeated) walkingStatusOffset = status.Offset();
  const float seatedTop = status.GetCanvas()->Units().y - kSeatedStatusRise;
  status.SetOffset(isSeated ? engine::Vec2(walkingStatusOffset.x, seatedTop) : walkingStatusOffset);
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
      .seated.Listen([questsWereOpen = true, walkingStatusOffset = engine::Vec2()](bool isSeated) mutable {
        Seated(isSeated, questsWereOpen, walkingStatusOffset);
      });
  AddDesktop(computer);
  engine::Object& atm = AddScreen(computer, "computer/atm").Find("atmObj");
  atm.Add<computer::AtmPanel>();
  player::PlayerController::Instance->atmObj = atm;
  AddApplications();
  AddSites();
  AddGames();
}

}  // namespace scenes
