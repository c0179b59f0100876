// The opening of a new game, and what every feature does as a game begins or is continued.

#include "engine/data/data_files.h"
#include "foundation/cutaway_camera.h"
#include "foundation/start/game_start_manager.h"
#include "foundation/start/revolver_trigged_point.h"
#include "foundation/start/start_game_manager.h"
#include "foundation/talk/dialog_manager.h"
#include "foundation/talk/mad_tovrin.h"
#include "foundation/talk/talking_camera_manager.h"
#include "home/house/door.h"
#include "home/house/house_number.h"
#include "home/phone/phone.h"
#include "home/phone/phone_apps.h"
#include "player/items/starting_item.h"
#include "scenes/day.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using engine::Object;

home::Door& StartHouseDoor() { return engine::SceneRoot().Find<home::Door>("home1/frontDoor"); }

void SetUpNewGame() {
  // The player wakes up in the first home, and feels its heat.
  home::HouseNumber::Instance->isHome = true;
  home::WorldClimateManager::Instance->currentHouseHotDegree = &home::HouseNumber::Instance->HotDegreeOf(1);
  home::PhoneManager::Instance->alarmApp.ShowTime(9, 15);
  home::PhoneManager::Instance->OpenAlarm();
  StartHouseDoor().isLocked = true;
  player::SaveStartingItems();
}

void OpenStartGameHomeDoor() { StartHouseDoor().isLocked = false; }

// The first morning keeps the player in until the wake-up is over and the alarm is silenced, in either order.
void OpenStartGameHomeDoorOnceSilenced() {
  home::PhoneManager& phone = *home::PhoneManager::Instance;
  if (!phone.IsAlarmRinging()) return OpenStartGameHomeDoor();
  phone.alarmSilenced.Listen(StartHouseDoor(), OpenStartGameHomeDoor);
}

}  // namespace

void AddConversations(Object& root) {
  const engine::DataNode tuning = engine::LoadData("tuning/talking.xml");
  Object& camera = foundation::MakeCutawayCamera(root.AddChild("TalkingCamera"));
  camera.Add<foundation::TalkingCameraManager>(tuning);
  tuning.RejectUnread();
  AddScreen(root, "day/conversation").Add<foundation::DialogManager>();

  Object& tovrin = root.Find("Tovrin");
  tovrin.Add<foundation::DialogLine>(engine::LoadData("texts/tovrin.xml"));
  tovrin.Add<foundation::MadTovrin>();
}

void AddStartUp(Object& root) {
  AddScreen(root, "hud/phone_info");
  Object& opening = AddScreen(root, "day/wake_up");
  auto& start = opening.Add<foundation::GameStartManager>(root);
  opening.Add<foundation::StartGameManager>();
  root.Find("revolverTrigger").Add<foundation::RevolverTriggedPoint>(start);

  start.newGameSetUp.Listen(SetUpNewGame);
  start.wokeUp.Listen(OpenStartGameHomeDoorOnceSilenced);
}

}  // namespace scenes
