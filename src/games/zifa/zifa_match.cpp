#include "games/zifa/zifa_match.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/data/data_files.h"
#include "engine/model/models.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "games/game_controls.h"
#include "games/game_world.h"
#include "games/manuel_camera_renderer.h"
#include "games/zifa/in_game.h"
#include "games/zifa/player.h"
#include "games/zifa/team.h"
#include "games/zifa/zifa_page.h"

namespace games::zifa {
namespace {

using engine::Object;

/// The football pitch is 44 m wide along x and 70 m long along z; the local side defends the goal at -z.
constexpr float kTouchLine = 22;
constexpr float kGoalLine = 35;
/// How far beyond a goal line the middle of the picture reaches at most.
constexpr float kEndsShown = 7;
/// How far beyond the near touch line the bottom of the picture reaches at most.
constexpr float kSideShown = 3;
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
Team& AddTeam(Object& root, InGame& inGame, Ball& ball, bool local) {
  using Type = Player::TypePlayer;
  Object& side = root.AddChild(local ? "localTeam" : "visitingTeam");
  auto& team = side.Add<Team>(inGame, local);
  const float ours = local ? -1 : 1;  // toward our own goal
  const engine::Quat facing = engine::Euler({0, local ? 0.0f : 180.0f, 0});
  Object& keeper = engine::Models::Instance->Get(local ? "zifa-local-keeper" : "zifa-visitor-keeper")
                       .Copy(side, {{0, 0, ours * (kGoalLine - 1)}, facing});
  keeper.name = "keeper";
  keeper.tag = local ? "LocalLine" : "VisitorLine";
  keeper.Add<GoalKeeper>(inGame, ball);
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
void AddPitchVolumes(Object& root, InGame& inGame, Ball& ball, Team& local, Team& visitors) {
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
      const bool left = side * end > 0;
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

}  // namespace

InGame& BuildZifa(Object& root, Object& window, const GameControls& controls) {
  engine::Models::Instance->Get("zifa-stadium").Copy(root);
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
  auto& follow = rig.Add<Camera_Game>(ballObject);
  Object& view = AddAnchor(rig, "camera", {21, 23, 0}, engine::Euler({46, -90, 0}));
  auto& camera = view.Add<engine::Camera>();
  // Behind a goal the picture shows the goal's net and the first rows of its stand, and no more.
  follow.view = &camera;
  follow.endLine = kGoalLine + kEndsShown;
  follow.sideLine = kTouchLine + kSideShown;
  camera.fieldOfView = 38;
  camera.nearPlane = 1;
  camera.farPlane = 140;
  ShowInWindow(camera, window, ZifaPage::kPictureHeight);
  inGame.manualCameraRenderir = &view.Add<ManuelCameraRenderer>(&window.Find<engine::Text>("fpsTxt"), 1.5f);

  window.Add<ZifaPage>(root, inGame);
  return inGame;
}

}  // namespace games::zifa
