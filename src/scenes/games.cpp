// The games inside the computer, each a world of its own with its window on the desktop.

#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/panel_stats.h"
#include "computer/store/steam_library.h"
#include "engine/data/data_files.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "games/darksuls/dark_suls.h"
#include "games/game_controls.h"
#include "games/game_world.h"
#include "games/manuel_camera_renderer.h"
#include "scenes/computer.h"

namespace scenes {
namespace {

using engine::Object;

/// The pixels of a game's picture, which its window scales to fit.
constexpr glm::ivec2 kPicture{1280, 720};

/// The tile puzzle, drawn from above at the default rate of a game's camera.
void AddDarkSuls(computer::MonitorCanvasObj& screen) {
  computer::PanelStats& panel = screen.AddWindow("games/darksuls");
  computer::SteamLibrary::Instance->AddGame("darksuls", panel);
  Object& window = panel.object;
  Object& root = games::AddGameWorld(engine::SceneRoot(), "darkSuls");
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
  games::ShowInWindow(camera, window, kPicture);
  view.Add<games::ManuelCameraRenderer>(&window.Find<engine::Text>("fpsTxt"), 1.5f);
  view.Add<games::CameraMove>();
}

}  // namespace

void AddGames() { AddDarkSuls(*computer::MonitorCanvasObj::Instance); }

}  // namespace scenes
