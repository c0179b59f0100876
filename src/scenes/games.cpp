// The games inside the computer, each a world of its own with its window.

#include "scenes/games.h"

#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/store/steam_library.h"
#include "engine/model/models.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "games/game_controls.h"
#include "games/game_world.h"
#include "games/thepastofus/the_past_of_us_page.h"
#include "games/thepastofus/yard.h"
#include "games/thepastofus/zombie_manager.h"

namespace scenes {
namespace {

/// The zombie shooter sees its whole yard from above, which is 9 m from bottom to top.
constexpr float kYardHeight = 9;
constexpr glm::ivec2 kZombiePicture{1024, 512};

void AddThePastOfUs(engine::Object& parent) {
  computer::PanelStats& window = computer::MonitorCanvasObj::Instance->AddWindow("games/thepastofus");
  engine::Object& root = games::AddGameWorld(parent, "thepastofusGame");
  auto& manager = root.Add<games::ZombieManager>(engine::Models::Instance->Get("zombie-game"));
  engine::Object& eye = root.AddChild("camera");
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
  computer::SteamLibrary& library = *computer::SteamLibrary::Instance;
  library.AddGame("thepastofus", window);
  window.object.Find<engine::Button>("QuitGameButton")
      .clicked.Listen(library, &computer::SteamLibrary::ShutdownGame);
}

}  // namespace

void AddGames(engine::Object& parent) { AddThePastOfUs(parent); }

}  // namespace scenes
