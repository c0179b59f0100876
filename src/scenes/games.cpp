// The games inside the computer, each a world of its own with its window on the desktop.

#include "scenes/games.h"

#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/desktop/panel_stats.h"
#include "computer/security/wall_hack.h"
#include "computer/store/steam_library.h"
#include "engine/audio/audio_source.h"
#include "engine/data/data_files.h"
#include "engine/model/models.h"
#include "engine/physics/active_ragdoll.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/ui/controls/progress.h"
#include "engine/ui/text.h"
#include "games/countarstrika/countar_strika_match.h"
#include "games/countarstrika/counter_ai.h"
#include "games/countarstrika/counter_manager.h"
#include "games/countarstrika/cs_player.h"
#include "games/cyberprank/cyberprank_page.h"
#include "games/cyberprank/cyberpunk_game.h"
#include "games/cyberprank/fighter.h"
#include "games/darksuls/dark_suls.h"
#include "games/fallgang/fall_gang_game_page.h"
#include "games/fallgang/fall_gang_object.h"
#include "games/fallgang/fall_gang_sounds.h"
#include "games/fallgang/player_out_of_bounds.h"
#include "games/game_controls.h"
#include "games/game_world.h"
#include "games/manuel_camera_renderer.h"
#include "games/rocketsoccer/rocket_soccer.h"
#include "games/themitcher/mitcher_player.h"
#include "games/themitcher/the_mitcher.h"
#include "games/thepastofus/the_past_of_us_page.h"
#include "games/thepastofus/yard.h"
#include "games/thepastofus/zombie_manager.h"
#include "games/zifa/zifa_match.h"
#include "streaming/chat/comment_rules.h"

namespace scenes {
namespace {

using engine::Object;

/// The zombie shooter sees its whole yard from above, which is 9 m from bottom to top.
constexpr float kYardHeight = 9;
/// The height of its picture, in pixels.
constexpr int kZombiePicture = 512;

/// The height of the tile puzzle's picture, in pixels.
constexpr int kPuzzlePicture = 720;

/// The height of the sword game's picture, and its camera behind the hero's head.
constexpr int kMitcherPicture = 580;
constexpr engine::Vec3 kMitcherEye{0, 2.9f, -5.8f};
constexpr float kMitcherEyeTilt = 11;
constexpr float kMitcherFollowSpeed = 30;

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

/// The sword game, seen from behind its hero by a camera that follows it and turns with it, at the rate that
/// the computer's case allows.
void AddTheMitcher(Object& parent) {
  computer::PanelStats& panel = computer::MonitorCanvasObj::Instance->AddWindow("games/themitcher");
  Object& window = panel.object;
  Object& root = games::AddGameWorld(parent, "mitcherGame");
  auto& manager = root.Add<games::MitcherManager>();
  engine::Models::Instance->Get("mitcher-game").Copy(root);
  manager.Gather();
  games::MitcherPlayer& hero = *manager.mitcherPlayer;

  Object& rig = root.AddChild("camera");
  rig.SetPose(hero.object.GetPose());
  rig.Add<games::FollowMitcher>(hero.object, engine::Vec3(0), kMitcherFollowSpeed);
  Object& eye = rig.AddChild("eye");
  eye.SetLocalPose({kMitcherEye, engine::Euler({kMitcherEyeTilt, 0, 0})});
  auto& camera = eye.Add<engine::Camera>();
  camera.farPlane = 160;
  games::ShowInWindow(camera, window, kMitcherPicture);
  auto& renderer = eye.Add<games::ManuelCameraRenderer>(&window.Find<engine::Text>("fpsTxt"), 1.5f);
  hero.myCam = &rig;

  const auto& controls = window.Add<games::GameControls>("themitcher", root);
  hero.keys.emplace(controls);
  hero.controls = &controls;
  hero.controlsInfo = &window.Find("controlsInfo");
  hero.healthSlider = &window.Find<engine::Progress>("healthSlider");
  window.Add<games::TheMitcher>(root, manager, renderer);
  computer::SteamLibrary::Instance->AddGame("themitcher", panel);
}

/// The obstacle game: a bean on its own limbs, followed by a camera that draws at the rate of the case.
void AddFallGang(Object& parent) {
  computer::PanelStats& panel = computer::MonitorCanvasObj::Instance->AddWindow("games/fallgang");
  computer::SteamLibrary::Instance->AddGame("fallgang", panel);
  Object& window = panel.object;
  Object& root = games::AddGameWorld(parent, "fallGang");
  Object& course = engine::Models::Instance->Get("fallgang-course").Copy(root);
  Object& resetPoint = course.Find("resetPoint");
  Object& bean = engine::Models::Instance->Get("fallgang-bean").Copy(root, resetPoint.GetPose());
  auto& ragdoll =
      bean.Add<engine::ActiveRagdoll>(engine::LoadData("tuning/fallgang.xml").Child("active-ragdoll"));

  Object& eye = root.AddChild("camera");
  auto& camera = eye.Add<engine::Camera>();
  camera.fieldOfView = 55;
  camera.farPlane = 160;
  auto& follow = eye.Add<engine::FollowCamera>(ragdoll.Root());
  eye.SetPosition(follow.Wanted());
  games::ShowInWindow(camera, window, 600);
  auto& renderer = eye.Add<games::ManuelCameraRenderer>(&window.Find<engine::Text>("fpsTxt"), 1.5f);

  auto& water = course.Find("outOfBounds").Add<games::PlayerOutOfBounds>(ragdoll, resetPoint, eye, true);
  bean.Add<games::FallGangObject>(true, &water);
  root.Add<games::FallGangSounds>(ragdoll, water, course.Find<engine::ParticleEffect>("splash"));
  const auto& controls = window.Add<games::GameControls>("fallgang", window.Find("gamePanel"));
  window.Add<games::FallGangGamePage>(root, ragdoll, follow, renderer, controls);
}

/// The car-ball game, seen from behind the player's car at the rate that the computer's case gives it.
void AddRocketSoccer(Object& parent) {
  computer::PanelStats& panel = computer::MonitorCanvasObj::Instance->AddWindow("games/rocketsoccer");
  Object& window = panel.object;
  Object& root = games::AddGameWorld(parent, "rocketSoccer");
  engine::Models::Instance->Get("rocketsoccer-arena").Copy(root);
  auto& camera = root.Find<engine::Camera>("rocketCamera");
  games::ShowInWindow(camera, window, games::RocketSoccerPage::kPictureHeight);
  auto& renderer = camera.object.Add<games::ManuelCameraRenderer>(&window.Find<engine::Text>("fpsTxt"), 1.5f);
  const auto& controls = window.Add<games::GameControls>("rocketsoccer", root);
  auto& rocketSoccer = root.Add<games::RocketSoccer>(controls, window.Find<engine::Text>("bluePointTxt"),
                                                     window.Find<engine::Text>("redPointTxt"),
                                                     window.Find("goalBanner"), renderer);
  window.Add<games::RocketSoccerPage>(rocketSoccer);
  computer::SteamLibrary::Instance->AddGame("rocketsoccer", panel);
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

/// The football game: a floodlit pitch seen from above the near touch line, two sides of seven, and the
/// match that they play.
void AddZifa(Object& parent) {
  computer::PanelStats& panel = computer::MonitorCanvasObj::Instance->AddWindow("games/zifa");
  Object& root = games::AddGameWorld(parent, "zifaGame");
  const auto& controls = panel.object.Add<games::GameControls>("zifa", root);
  games::zifa::BuildZifa(root, panel.object, controls);
  computer::SteamLibrary::Instance->AddGame("zifa", panel);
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
  AddFallGang(parent);
  AddThePastOfUs(parent);
  AddTheMitcher(parent);
  AddRocketSoccer(parent);
  AddCyberprank(parent);
  AddZifa(parent);
  AddCountarStrika(parent);
}

}  // namespace scenes
