// The games inside the computer, each a world of its own with its window on the desktop.

#include "scenes/games.h"

#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/panel_stats.h"
#include "computer/store/steam_library.h"
#include "engine/data/data_files.h"
#include "engine/model/models.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "games/cyberprank/cyberprank_page.h"
#include "games/cyberprank/cyberpunk_game.h"
#include "games/cyberprank/fighter.h"
#include "games/darksuls/dark_suls.h"
#include "games/game_controls.h"
#include "games/game_world.h"
#include "games/manuel_camera_renderer.h"
#include "games/thepastofus/the_past_of_us_page.h"
#include "games/thepastofus/yard.h"
#include "games/thepastofus/zombie_manager.h"

namespace scenes {
namespace {

using engine::Object;

/// The zombie shooter sees its whole yard from above, which is 9 m from bottom to top.
constexpr float kYardHeight = 9;
/// The height of its picture, in pixels.
constexpr int kZombiePicture = 512;

/// The height of the tile puzzle's picture, in pixels.
constexpr int kPuzzlePicture = 720;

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

/// The sword arena, seen from behind its fighter, in a picture that many pixels high.
constexpr int kArenaPicture = 720;
constexpr engine::Vec3 kArenaCameraOffset{0, 2.8f, -4.6f};

void AddCyberprank(Object& parent) {
  computer::PanelStats& panel = computer::MonitorCanvasObj::Instance->AddWindow("games/cyberprank");
  Object& window = panel.object;
  Object& root = games::AddGameWorld(parent, "cyberpunkGame");
  Object& arena = engine::Models::Instance->Get("cyberprank-arena").Copy(root);
  auto& game = root.Add<games::CyberpunkGame>(arena);
  Object& fighter = game.thirdPersonController.front()->object;

  Object& view = root.AddChild("camera");
  auto& camera = view.Add<engine::Camera>();
  camera.fieldOfView = 55;
  camera.nearPlane = 0.2f;
  camera.farPlane = 70;
  games::ShowInWindow(camera, window, kArenaPicture);
  game.manualCameraRenderir =
      &view.Add<games::ManuelCameraRenderer>(&window.Find<engine::Text>("fpsTxt"), 1.5f);
  view.Add<games::CyberpunkFollowCamera>(fighter, kArenaCameraOffset);
  for (games::ArenaPlayerInput* input : game.thirdPersonController) input->camera = &view;

  window.Add<games::GameControls>("cyberprank", root);
  window.Add<games::CyberprankPage>(root, game);
  computer::SteamLibrary::Instance->AddGame("cyberprank", panel);
}

}  // namespace

void AddGames(Object& parent) {
  AddDarkSuls(parent);
  AddThePastOfUs(parent);
  AddCyberprank(parent);
}

}  // namespace scenes
