// The games inside the computer, each a world of its own with its window on the desktop.

#include "scenes/games.h"

#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/panel_stats.h"
#include "computer/security/wall_hack.h"
#include "computer/store/steam_library.h"
#include "engine/data/data_files.h"
#include "engine/model/models.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "games/countarstrika/countar_strika_match.h"
#include "games/countarstrika/counter_ai.h"
#include "games/countarstrika/counter_manager.h"
#include "games/countarstrika/cs_player.h"
#include "games/darksuls/dark_suls.h"
#include "games/game_controls.h"
#include "games/game_world.h"
#include "games/manuel_camera_renderer.h"
#include "games/thepastofus/the_past_of_us_page.h"
#include "games/thepastofus/yard.h"
#include "games/thepastofus/zombie_manager.h"
#include "streaming/chat/comment_rules.h"

namespace scenes {
namespace {

using engine::Object;

/// The zombie shooter sees its whole yard from above, which is 9 m from bottom to top.
constexpr float kYardHeight = 9;
constexpr glm::ivec2 kZombiePicture{1024, 512};

/// The pixels of the tile puzzle's picture, which its window scales to fit.
constexpr glm::ivec2 kPuzzlePicture{1280, 720};

void AddThePastOfUs(Object& parent) {
  computer::PanelStats& window = computer::MonitorCanvasObj::Instance->AddWindow("games/thepastofus");
  Object& root = games::AddGameWorld(parent, "thepastofusGame");
  auto& manager = root.Add<games::ZombieManager>(engine::Models::Instance->Get("zombie-game"));
  Object& eye = root.AddChild("camera");
  eye.tag = "pastofuscam";
  auto& camera = eye.Add<engine::Camera>();
  camera.orthographicHeight = kYardHeight;
  camera.nearPlane = 1;
  camera.farPlane = 30;
  eye.Add<games::CameraFollow>(manager, engine::Vec3(0, 0, -15));
  games::ShowInWindow(camera, window.object, kZombiePicture);
  manager.camera = &camera;
  window.object.Add<games::GameControls>("thepastofus", root);
  window.object.Add<games::ThePastOfUsPage>(root, manager, camera);
  manager.GenerateZombieGenerator();
  computer::SteamLibrary::Instance->AddGame("thepastofus", window);
}

/// The tile puzzle, drawn from above at the default rate of a game's camera.
void AddDarkSuls(Object& parent) {
  computer::PanelStats& panel = computer::MonitorCanvasObj::Instance->AddWindow("games/darksuls");
  computer::SteamLibrary::Instance->AddGame("darksuls", panel);
  Object& window = panel.object;
  Object& root = games::AddGameWorld(parent, "darkSuls");
  const auto& controls = window.Add<games::GameControls>("darksuls", root);
  auto& darkSuls = root.Add<games::DarkSuls>(
      games::ReadDarkSulsLevels(engine::LoadData("tuning/darksuls_levels.xml")), controls,
      window.Find<engine::Text>("coinTxt"), window.Find<engine::Text>("levelTxt"), window.Find("levelHud"));
  window.Add<games::DarkSulsPage>(darkSuls);

  Object& view = root.AddChild("camera");
  view.SetLocalPosition({5, 2.5f, -10});
  auto& camera = view.Add<engine::Camera>();
  camera.orthographicHeight = 7;
  camera.farPlane = 30;
  games::ShowInWindow(camera, window, kPuzzlePicture);
  view.Add<games::ManuelCameraRenderer>(&window.Find<engine::Text>("fpsTxt"), 1.5f);
  view.Add<games::CameraMove>();
}

/// The team shooter, five against five on its map, drawn by hand at a rate that the computer's case sets.
/// The wall hack outlines its bots, and the stream's chat speaks of its kills and deaths.
void AddCountarStrika(Object& parent) {
  computer::PanelStats& panel = computer::MonitorCanvasObj::Instance->AddWindow("games/countarstrika");
  computer::SteamLibrary::Instance->AddGame("countarstrika", panel);
  Object& root = games::AddGameWorld(parent, "dust2Map");
  const auto& controls = panel.object.Add<games::GameControls>("countarstrika", root);
  const games::CountarStrikaMatch match = games::BuildCountarStrika(root, panel.object, controls);
  computer::WallHack& wallHack = *computer::WallHack::Instance;
  for (int i = 0; i < 5; ++i) {
    wallHack.tEnemy[i] = &match.manager.tBots[i]->outline;
    wallHack.ctEnemy[i] = &match.manager.ctBots[i]->outline;
  }
  wallHack.isT = &match.player.isT;
  streaming::shooterNews = [] {
    const games::CounterManager* manager = games::CounterManager::Instance.Get();
    return manager ? streaming::ShooterNews{manager->killComfirimed, manager->deadComfirimed}
                   : streaming::ShooterNews{};
  };
}

}  // namespace

void AddGames(Object& parent) {
  AddDarkSuls(parent);
  AddThePastOfUs(parent);
  AddCountarStrika(parent);
}

}  // namespace scenes
