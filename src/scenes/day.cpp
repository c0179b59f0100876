/*
 * Builds the sun, clock, needs, quests, thoughts and night, then binds the night's events. The
 * managers sit on the screens that AddScreen returns and are reached later through their Instance,
 * so building comes first and binding last. The player must exist already, because the stats
 * screen hands its animator to the PlayerController.
 */
#include "scenes/day.h"

#include "engine/data/data_files.h"
#include "foundation/day/save_manager.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/day/sleeping.h"
#include "foundation/day/sun_settings.h"
#include "foundation/day/time_manager.h"
#include "foundation/hud/character_info.h"
#include "foundation/hud/info_manager.h"
#include "foundation/needs/player_stats.h"
#include "foundation/needs/stats_panel.h"
#include "foundation/quests/quest_manager.h"
#include "player/player_controller.h"
#include "scenes/scenes.h"

namespace scenes {

void AddDay(engine::Object& root) {
  const engine::DataNode tuning = engine::LoadData("tuning/day.xml");
  root.Find("Sun").Add<foundation::SunSettings>(tuning.Child("sun"));

  engine::Object& stats = AddScreen(root, "hud/stats");
  stats.Add<foundation::TimeManager>(tuning.Child("clock"));
  stats.Add<foundation::StatsPanel>();
  player::PlayerController::Instance->playerStats = stats.Find<engine::Animator>("playerStats");
  // Follows the clock, the last section of the tuning that is passed on.
  tuning.RejectUnread();

  AddScreen(root, "hud/popups").Add<foundation::InfoManager>();
  AddScreen(root, "hud/quests").Add<foundation::QuestManager>();

  engine::Object& voice = root.AddChild("Voice");
  AddScreen(voice, "hud/status");
  AddScreen(voice, "hud/thoughts");
  voice.Add<foundation::CharacterInfo>();

  AddScreen(root, "day/collapse").Add<foundation::PlayerStats>();

  engine::Object& night = AddScreen(root, "day/night");
  night.Add<foundation::SleepManager>();
  night.Add<foundation::SaveManager>();
  night.Find("sleepPanel").Add<foundation::Sleeping>();

  // Needs the TimeManager and SleepManager added above, since it listens to their events.
  BindNight();
  BindSaving();
}

}  // namespace scenes
