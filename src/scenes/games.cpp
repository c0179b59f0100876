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
#include "games/zifa/in_game.h"
#include "games/zifa/team.h"
#include "games/zifa/zifa_page.h"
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

/// The football pitch is 44 m wide along x and 70 m long along z; the local side defends the goal at -z.
constexpr float kTouchLine = 22;
constexpr float kGoalLine = 35;
constexpr float kBallRadius = 0.2f;
constexpr float kBallMass = 7;

engine::Quat Facing(engine::Vec3 way) { return engine::LookRotation(glm::normalize(way)); }

Object& AddAnchor(Object& parent, std::string name, engine::Vec3 at,
                  engine::Quat turn = engine::Quat(1, 0, 0, 0)) {
  Object& anchor = parent.AddChild(std::move(name));
  anchor.SetLocalPose({at, turn});
  return anchor;
}

/// A trigger of boxes, each given by its middle (relative to `at`) and its size.
Object& AddVolume(Object& parent, std::string name, engine::Vec3 at,
                  std::initializer_list<std::pair<engine::Vec3, engine::Vec3>> boxes) {
  Object& volume = AddAnchor(parent, std::move(name), at);
  std::vector<engine::ColliderPiece> pieces;
  pieces.resize(boxes.size());
  auto piece = pieces.begin();
  for (const auto& [middle, size] : boxes) {
    piece->shape.emplace<engine::BoxShape>(size);
    (piece++)->pose = {middle, engine::Quat(1, 0, 0, 0)};
  }
  volume.Add<engine::Collider>(std::make_shared<const std::vector<engine::ColliderPiece>>(std::move(pieces)),
                               engine::Collider::Kind::trigger);
  return volume;
}

/// One side: the keeper first, then two defenders, two midfielders and two forwards, in their half.
games::zifa::Team& AddTeam(Object& root, games::zifa::InGame& inGame, games::zifa::Ball& ball, bool local) {
  using games::zifa::Player;
  using Type = Player::TypePlayer;
  Object& side = root.AddChild(local ? "localTeam" : "visitingTeam");
  auto& team = side.Add<games::zifa::Team>(inGame, local);
  const float ours = local ? -1 : 1;  // toward our own goal
  const engine::Quat facing = engine::Euler({0, local ? 0.0f : 180.0f, 0});
  Object& keeper = engine::Models::Instance->Get(local ? "zifa-local-keeper" : "zifa-visitor-keeper")
                       .Copy(side, {{0, 0, ours * (kGoalLine - 1)}, facing});
  keeper.name = "keeper";
  keeper.tag = local ? "LocalLine" : "VisitorLine";
  keeper.Add<games::zifa::GoalKeeper>(inGame, ball);
  const struct {
    Type type;
    engine::Vec2 at;
  } places[] = {{Type::DEFENDER, {-8, 24}}, {Type::DEFENDER, {8, 25}}, {Type::MIDDLER, {-13, 14}},
                {Type::MIDDLER, {13, 14}},  {Type::ATTACKER, {-5, 5}}, {Type::ATTACKER, {6, 6}}};
  int look = local ? 0 : 3;
  for (const auto& [type, at] : places) {
    const std::string use = std::string("<") + (local ? "zifa-local" : "zifa-visitor") + " look=\"" +
                            std::to_string(++look) + "\"/>";
    Object& man =
        engine::Models::Instance->Get(engine::ParseXml(use)).Copy(side, {{at.x, 0, ours * at.y}, facing});
    man.name = "player";
    man.Add<Player>(inGame, ball, type);
  }
  return team;
}

/// Everything of the pitch that the match meets: goals, touch lines, goal lines with their corner and
/// goal-kick spots, and the keepers' dive volumes.
void AddPitchVolumes(Object& root, games::zifa::InGame& inGame, games::zifa::Ball& ball,
                     games::zifa::Team& local, games::zifa::Team& visitors) {
  using namespace games::zifa;
  for (const float x : {-1.0f, 1.0f}) {
    AddVolume(root, "touchLine", {x * (kTouchLine + 1.2f), 2, 0}, {{{0, 0, 0}, {1.6f, 4, 2 * kGoalLine + 4}}})
        .Add<Side>(inGame, ball);
  }
  for (Team* team : {&local, &visitors}) {
    const float end = team == &local ? -1 : 1;
    GoalKeeper& keeper = team->object.Find<GoalKeeper>("keeper");
    const float line = end * (kGoalLine + 1.1f);
    AddVolume(root, "goal", {0, 1.2f, line}, {{{0, 0, 0}, {7.2f, 2.4f, 1.7f}}}).Add<Goal>(inGame, keeper);
    Object& behind = AddVolume(root, "goalLine", {0, 2, line},
                               {{{-14, 0, 0}, {20.2f, 4, 1.7f}},
                                {{14, 0, 0}, {20.2f, 4, 1.7f}},
                                {{0, 2.3f, 0}, {7.9f, 3.6f, 1.7f}}});
    behind.tag = keeper.object.tag;
    auto& corner = behind.Add<Corner>(inGame, ball, keeper);
    corner.downPosition =
        &AddAnchor(root, "cornerSpot", {-kTouchLine, kBallRadius, end * kGoalLine}, Facing({1, 0, -end}));
    corner.upPosition =
        &AddAnchor(root, "cornerSpot", {kTouchLine, kBallRadius, end * kGoalLine}, Facing({-1, 0, -end}));
    corner.point_goalkick =
        &AddAnchor(root, "goalKickSpot", {0, kBallRadius, end * (kGoalLine - 4.5f)}, Facing({0, 0, -end}));
    corner.correspondingArea =
        &AddVolume(root, "cornerArea", {0, 1, end * (kGoalLine - 6)}, {{{0, 0, 0}, {18, 2, 9}}});
    // Dives: the keeper's left is toward -x at the local end, and toward +x at the other.
    for (const float side : {-1.0f, 1.0f}) {
      const bool left = side * -end > 0;
      const engine::Vec3 at{side * 2.2f, 0, end * (kGoalLine - 3)};
      Object& high = AddVolume(root, "diveHigh", at + engine::Vec3(0, 1.9f, 0), {{{0, 0, 0}, {3, 1.5f, 6}}});
      high.tag = left ? "GoalKeeper_Jump_Left" : "GoalKeeper_Jump_Right";
      high.Add<GoalKeeperJump>(keeper);
      Object& low = AddVolume(root, "diveLow", at + engine::Vec3(0, 0.55f, 0), {{{0, 0, 0}, {3, 1.1f, 6}}});
      low.tag = high.tag;
      low.Add<GoalKeeperJump_Down>(keeper);
    }
  }
}

engine::AudioSource& AddGameSound(Object& root, float volume) {
  auto& source = root.Add<engine::AudioSource>();
  source.group = "computer";
  source.volume = volume;
  return source;
}

/// The football game: a floodlit pitch seen from above the near touch line, two sides of seven, and the
/// match that they play.
void AddZifa(Object& parent) {
  using namespace games::zifa;
  computer::PanelStats& panel = computer::MonitorCanvasObj::Instance->AddWindow("games/zifa");
  Object& window = panel.object;
  Object& root = games::AddGameWorld(parent, "zifaGame");
  engine::Models::Instance->Get("zifa-stadium").Copy(root);
  const auto& controls = window.Add<games::GameControls>("zifa", root);
  auto& keys = root.Add<InputManager>(controls);

  // The stick steers along the picture: right toward +z, up toward the far touch line.
  Object& match = AddAnchor(root, "match", {0, 0, 0}, engine::Euler({0, -90, 0}));
  auto& inGame = match.Add<InGame>();
  inGame.inputManager = &keys;
  inGame.center = &AddAnchor(root, "centerSpot", {0, kBallRadius, 0});

  Object& ballObject =
      engine::Models::Instance->Get("zifa-ball").Copy(root, {{0, kBallRadius, 0}, engine::Quat(1, 0, 0, 0)});
  ballObject.tag = "Ball";
  ballObject.Add<engine::Body>(kBallMass);
  auto& ball = ballObject.Add<Ball>();
  ball.inputManager = &keys;
  inGame.ball = &ball;

  Team& local = AddTeam(root, inGame, ball, true);
  Team& visitors = AddTeam(root, inGame, ball, false);
  local.otherTeam = &visitors;
  visitors.otherTeam = &local;
  local.goalTarget = &AddAnchor(root, "goalTarget", {0, 0, kGoalLine});
  visitors.goalTarget = &AddAnchor(root, "goalTarget", {0, 0, -kGoalLine});
  inGame.team1 = &local;
  inGame.team2 = &visitors;
  const auto man = [](Team& team, int index) { return team.object.Children()[index]->Get<Player>(); };
  inGame.passer = man(local, 5);
  inGame.passed = man(local, 6);
  inGame.passer_oponent = man(visitors, 5);
  inGame.passed_oponent = man(visitors, 6);
  AddPitchVolumes(root, inGame, ball, local, visitors);

  engine::Models::Instance->Get("zifa-marker").Copy(root).Add<Selector>(local);
  auto& clock = root.Add<ScorerTimeHUD>(inGame, window.Find<engine::Text>("timeTxt"));
  clock.TRANSFORM_TIME = 20;  // a half lasts a little over two minutes of play
  inGame.scorerTime = &clock;
  root.Add<ScoreHUD>(inGame, window.Find<engine::Text>("scoreTxt"));

  inGame.whistle = &AddGameSound(root, 0.8f);
  inGame.kicks = &AddGameSound(root, 0.9f);
  inGame.crowd = &AddGameSound(root, 0.7f);
  engine::AudioSource& murmur = AddGameSound(root, 0.5f);
  murmur.sound = engine::Sound("zifaCrowd");
  murmur.loop = true;
  murmur.playsWhenShown = true;

  Object& rig = AddAnchor(root, "cameraRig", {0, kBallRadius, 0});
  rig.Add<Camera_Game>(ballObject);
  Object& view = AddAnchor(rig, "camera", {21, 23, 0}, engine::Euler({46, -90, 0}));
  auto& camera = view.Add<engine::Camera>();
  camera.fieldOfView = 38;
  camera.nearPlane = 1;
  camera.farPlane = 140;
  games::ShowInWindow(camera, window, ZifaPage::kPictureHeight);
  inGame.manualCameraRenderir =
      &view.Add<games::ManuelCameraRenderer>(&window.Find<engine::Text>("fpsTxt"), 1.5f);

  window.Add<ZifaPage>(root, inGame);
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
