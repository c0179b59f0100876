/*
 * Builds the levels of a tile game from data and runs them one at a time. Each level becomes a
 * template, and OpenLevel puts a copy of it below the controller. In the copy the stick pushes the
 * player's square, and the triggers that it enters take coins, finish the level or end the try.
 * The last two call the controller after a short wait, which closes the copy and opens the next
 * level or the same one again. The stored level number lets the window's load button go on from
 * there.
 */
#include "games/darksuls/dark_suls.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/model/models.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "games/darksuls/tiles.h"
#include "games/game_world.h"

namespace games {
namespace {

using engine::Object;

/// Models look up, along +Y; the game's camera looks along +Z at the plane of its levels.
const engine::Quat kFacingTheCamera = engine::Euler({-90, 0, 0});

/// A piece of the level at a place on its plane, with its model turned to the camera below it.
Object& AddPiece(std::string_view model, Object& parent, Vec3 at, std::string tag) {
  Object& piece = parent.AddChild(std::string(model));
  piece.tag = std::move(tag);
  piece.SetLocalPosition(at);
  // The turn is on the model's copy and not on the piece, so that colliders added to the piece
  // stay in the level's plane.
  engine::Models::Instance->Get(model).Copy(piece).SetLocalRotation(kFacingTheCamera);
  return piece;
}

/// The filled cells of a level's grid, for a collider.
engine::ColliderPiece2D CellsOf(const DarkSulsLevel& level, const std::function<bool(Cell)>& isFilled) {
  engine::CellGrid grid;
  grid.columns = level.columns;
  for (int y = 0; y < level.rows; ++y) {
    // Cells go in row by row, so cell (x, y) is entry y * columns + x: with 10 columns, cell (3,
    // 2) is entry 23.
    for (int x = 0; x < level.columns; ++x) grid.filled.push_back(isFilled({x, y, 0}));
  }
  return {grid, {}, 0};
}

/// Bursts show over the squares and coins.
constexpr Vec3 kOverThePieces{0, 0, -0.2f};

/// A burst that takes itself away.
engine::Template Effect(std::string_view model) {
  return engine::Models::Instance->Get(model).With<ImpossibleGameDestoryFunc>();
}

/// The sizes of the squares, which slip through a corridor one cell wide, and of a coin.
constexpr float kSquare = 0.6f;
// With the square's half width of 0.3, a coin in the same row is taken once the centres are within
// 0.5 of each other.
constexpr float kCoinRadius = 0.2f;
/// How fast the player's square comes to rest once the stick is let go: it slides on for a third of a cell.
/// Each step takes as much from its top speed, which is 1.48 cells a second in play.
constexpr float kPlayerDamping = 4;

// A cell's numbers name its lower corner: cell (2, 3) has its centre at (2.5, 3.5).
Vec3 CentreOf(Cell cell, float depth) { return {cell.x + 0.5f, cell.y + 0.5f, depth}; }

/// What a level is made of once, for all of its copies.
struct LevelParts {
  // Stays the first member: the two meshes below are made from it, and members are initialized in
  // the order they are declared.
  DarkSulsLevel level;
  std::shared_ptr<const engine::Mesh> floorAndWalls = FloorAndWalls(level);
  std::shared_ptr<const engine::Mesh> goal = GoalTiles(level);
};

// Runs for each copy, which gets pieces and colliders of its own; the level and its meshes are
// shared and must not be changed here. The player comes last, as it needs the goal's drawing.
void BuildLevel(const LevelParts& parts, const GameControls& controls, Object& copy) {
  using engine::Collider2D;
  const DarkSulsLevel& level = parts.level;
  Object& walls = copy.AddChild("walls");
  walls.Add<engine::MeshRenderer>(parts.floorAndWalls);
  walls.Add<Collider2D>(CellsOf(level, [&level](Cell cell) { return level.IsWall(cell); }));

  Object& goal = copy.AddChild("goal");
  goal.tag = "goal";
  auto& goalDrawing = goal.Add<engine::MeshRenderer>(parts.goal);
  goal.Add<Collider2D>(CellsOf(level,
                               [&level](Cell cell) {
                                 return std::find(level.goal.begin(), level.goal.end(), cell) !=
                                        level.goal.end();
                               }),
                       Collider2D::Kind::trigger);

  Object& coins = copy.AddChild("coins");
  for (const Cell& cell : level.coins) {
    Object& piece = AddPiece("darksuls-coin", coins, CentreOf(cell, kThingDepth), "darksulscoin");
    piece.Add<coin>();
    piece.Add<Collider2D>(engine::ColliderPiece2D{engine::CircleShape{kCoinRadius}, {}, 0},
                          Collider2D::Kind::trigger);
  }

  for (const DarkSulsPath& path : level.paths) {
    // The runners hang below the object that holds their path, because enemy::Start looks for the
    // PathTileMap on its parent.
    Object& map = copy.AddChild("path");
    map.Add<PathTileMap>(path);
    for (const DarkSulsPath::Runner& runner : path.enemies) {
      // The camera looks along +Z, so a smaller depth is nearer to it: enemies are drawn over
      // coins, and the player over both.
      Object& foe = AddPiece("darksuls-enemy", map, CentreOf(runner.cell, kThingDepth - 0.05f), "enemy");
      foe.Add<enemy>(runner.startDirection, path.unitDuration);
      foe.Add<Collider2D>(engine::ColliderPiece2D{engine::RectShape{Vec2(kSquare)}, {}, 0},
                          Collider2D::Kind::trigger);
    }
  }

  Object& player =
      AddPiece("darksuls-player", copy, CentreOf(level.start, kThingDepth - 0.1f), "SoulsPlayer");
  auto& body = player.Add<engine::Body2D>();
  // A square of 0.6 that turned would be up to 0.85 across, and far tighter in a corridor of one
  // cell.
  body.SetFixedRotation(true);
  body.SetDamping(kPlayerDamping);
  body.SetGravityScale(0);
  // No friction, so that pushing at a slant against a wall still slides the square along it.
  player.Add<Collider2D>(engine::ColliderPiece2D{engine::RectShape{Vec2(kSquare)}, {}, 0}).SetFriction(0);
  player.Add<playerControl>(controls, Effect("darksuls-death"), Effect("darksuls-sparkle"), &goalDrawing);
}

}  // namespace

// An enemy

enemy::enemy(Object& object, MoveDirection startDirection, float unitDuration)
    : Component(object), startDirection(startDirection), unitDuration(unitDuration) {}

void enemy::Start() {
  tilemap = object.Parent() ? object.Parent()->Get<PathTileMap>() : nullptr;
  // With no path on the parent, walk stays empty and Update leaves the enemy where it stands.
  if (!tilemap) return;
  const Vec3 place = object.LocalPosition();
  depth = place.z;
  // The piece stands at a cell's centre, so rounding down gives the cell: (4.5, 2.5) becomes (4,
  // 2). Update adds the half again.
  currPos = {static_cast<int>(std::floor(place.x)), static_cast<int>(std::floor(place.y)), 0};
  curr_dir = startDirection;
  walk.emplace(tilemap->path, currPos, curr_dir);
  walk->unitDuration = unitDuration;
  prev_dir = walk->curr_dir;
}

void enemy::Update(float dt) {
  if (!walk) return;
  walk->Advance(dt);
  // The walk holds the true state; these fields are copies, renewed after each advance.
  currPos = walk->from;
  curr_dir = walk->curr_dir;
  prev_dir = walk->curr_dir;
  const Vec2 place = walk->Place() + Vec2(0.5f);
  object.SetLocalPosition({place, depth});
}

// The player

playerControl::playerControl(Object& object, const GameControls& controls, engine::Template explosion,
                             engine::Template explosion_coin, engine::MeshRenderer* goal)
    : Component(object),
      explosion(std::move(explosion)),
      explosion_coin(std::move(explosion_coin)),
      horizontalAxis(controls.AxisNamed("Horizontal")),
      verticalAxis(controls.AxisNamed("Vertical")),
      goal(goal),
      body(object.Require<engine::Body2D>()) {}

// Finds the controller by the tag that its constructor sets, so a level's template needs no
// reference to it.
DarkSuls& playerControl::Controller() const {
  return FindTagged(engine::World::Of(object).object, "DarkSuls")->Require<DarkSuls>();
}

// The coins are counted a second after the start. Until then counted is false, which keeps the
// goal shut and the coin text untouched.
void playerControl::Start() { CallAfter(1, &playerControl::CountCoins); }

void playerControl::CountCoins() {
  int count = 0;
  if (Object* level = object.Parent()) {
    level->ForEachBelow<coin>([&count](const coin& piece) {
      if (piece.object.tag == "darksulscoin") ++count;
    });
  }
  remaining_number_of_coins = total_number_of_coins = count;
  counted = true;
  ShowCoins();
}

void playerControl::ShowCoins() {
  // With 8 coins in the level and 5 still to find, it reads 3/8.
  Controller().coinTxt.SetText(std::to_string(total_number_of_coins - remaining_number_of_coins) + "/" +
                               std::to_string(total_number_of_coins));
}

void playerControl::Update(float) {
  if (goal && counted && remaining_number_of_coins == 0) {
    // Its own colours, tinted from white to mid grey and back once a second: the gate pulses.
    const float a =
        0.5f - std::abs(std::fmod(static_cast<float>(engine::Time::Instance->Now()), 1.0f) - 0.5f);
    // The glow is 1 as a second begins, 0.75 a quarter of the way in and 0.5 at the half, and then
    // climbs back.
    goal->glow = 1 - a;
  }
  horizontal = horizontalAxis.Value();
  vertical = verticalAxis.Value();
  body.AddImpulse(Vec2(horizontal, vertical) * (0.5f * maxSpeed));
  const Vec2 velocity = body.Velocity();
  // The limit is on the length of the velocity, so a diagonal push is no faster than a straight
  // one.
  if (glm::length(velocity) > maxSpeed) body.SetVelocity(glm::normalize(velocity) * maxSpeed);
}

void playerControl::OnTriggerEnter(Object& other) {
  // Once the level is won or lost, further contacts are ignored while the timer runs, or it could
  // end twice.
  if (isDone) return;
  if (other.tag == "darksulscoin") {
    // The burst goes below the level, not below the coin, which is destroyed next.
    explosion_coin.Copy(*object.Parent(), {other.Position() + kOverThePieces, kFacingTheCamera});
    other.Destroy();
    // Held at 0 or above, whatever is taken before the count has set it.
    remaining_number_of_coins = std::max(remaining_number_of_coins - 1, 0);
    if (counted) ShowCoins();
  }
  // Tested as the square enters: with coins left nothing happens, and it has to come in again
  // after the last one.
  if (other.tag == "goal" && counted && remaining_number_of_coins == 0) {
    enterGoal = true;
    isDone = true;
    // LevelCompleted destroys the level that this player belongs to, so it runs a little later and
    // not inside the contact's own call.
    CallAfter(0.1f, [this] { Controller().LevelCompleted(); });
  }
  if (other.tag == "enemy" && !enterGoal) {
    explosion.Copy(*object.Parent(), {object.Position() + kOverThePieces, kFacingTheCamera});
    isDone = true;
    // The burst is a child of the level, so it stays in view without the square until the retry
    // closes the level.
    object.SetActive(false);
    CallAfter(1.2f, [this] { Controller().RetryLevel(); });
  }
}

void playerControl::OnTriggerExit(Object& other) {
  if (other.tag == "goal") enterGoal = false;
}

// The camera

void CameraMove::FixedUpdate(float dt) {
  // While it has no target, a step only looks for the player; following begins with the next step.
  if (!_target) {
    Object* player = FindTagged(engine::World::Of(object).object, "SoulsPlayer");
    if (!player) return;
    _target = *player;
    offset.x = std::abs(offset.x);
    lastX = static_cast<int>(std::nearbyint(player->Position().x));
    return;
  }
  const Vec3 target = _target->Position();
  // Compared in whole units, so that small moves do not swing the view: from 4.6 to 5.4 both round
  // to 5 and the side stays, while 5.6 gives 6 and faces right.
  const int x = static_cast<int>(std::nearbyint(target.x));
  if (x < lastX) faceLeft = true;
  if (x > lastX) faceLeft = false;
  lastX = x;
  const Vec3 place = object.Position();
  // The offset is added on the side that the player last moved to, so the view leads it.
  const Vec3 wanted{target.x + (faceLeft ? -offset.x : offset.x), target.y + offset.y + dynamicSpeed,
                    place.z};
  // Each step covers a share of the way that is left: a damping of 1.5 at 0.02 seconds gives 3
  // percent. The clamp keeps a long step from overshooting.
  object.SetPosition(glm::mix(place, wanted, engine::Clamp01(damping * dt)));
}

// The effects

void coin::Update(float dt) {
  if (resting > 0) {
    resting -= dt;
    return;
  }
  object.SetRotation(engine::Euler({0, 0, kDegreesPerSecond * dt}) * object.Rotation());
  turning += dt;
  // After 10 seconds of turning the coin rests for 3. The value of pause is only a switch: at 0 or
  // below the coin never rests.
  if (pause > 0 && turning >= 10) turning = 0, resting = 3;
}

void ImpossibleGameDestoryFunc::Start() {
  CallAfter(2, [this] { object.Destroy(); });
}

// The levels

DarkSuls::DarkSuls(Object& object, const std::vector<DarkSulsLevel>& levelData, const GameControls& controls,
                   engine::Text& coinTxt, engine::Text& levelTxt, engine::Object& hud)
    : Component(object),
      coinTxt(coinTxt),
      levelTxt(levelTxt),
      hud(hud),
      sound(object.AddChild("sound").Add<engine::AudioSource>()) {
  object.tag = "DarkSuls";
  hud.SetActive(false);
  sound.group = "computer";
  sound.sound = engine::Sound("darksulsCleared");
  for (std::size_t n = 0; n < levelData.size(); ++n) {
    // The template's builder shares ownership of the parts, so the meshes are made once, here, and
    // last as long as the template does.
    auto parts = std::make_shared<const LevelParts>(LevelParts{levelData[n]});
    // The controls are held by reference and must outlive the templates.
    levels.emplace_back("level" + std::to_string(n),
                        [parts, &controls](Object& copy) { BuildLevel(*parts, controls, copy); });
  }
}

void DarkSuls::StartNewGame() {
  OpenLevel(0);
  // Earlier progress is given up as soon as a new game starts, not when its first level is done.
  kDarkSulsLevel.Set(0);
}

void DarkSuls::LoadMyLevel() {
  // A stored number that is no level is left alone, and nothing opens.
  const int stored = kDarkSulsLevel.Get();
  if (stored >= 0 && stored < kLevelCount) OpenLevel(stored);
}

void DarkSuls::OpenLevel(int levelNumber) {
  // Levels run from 0 to kLevelCount - 1. After the last one LevelCompleted asks for one more, and
  // this leaves the field empty with the hud hidden.
  if (levelNumber >= kLevelCount || levelNumber < 0) return;
  // A level that is still open goes first, so that two never run side by side.
  if (!instateadlevels.empty()) CloseLevel();
  instateadlevels.emplace_back(levels[levelNumber].Copy(object));
  currentLevelNumber = levelNumber;
  hud.SetActive(true);
  levelTxt.SetText(engine::Tr("Level {0}", levelNumber + 1));
}

void DarkSuls::CloseLevel() {
  for (const engine::Ref<Object>& level : instateadlevels) {
    // A level that is already gone reads as empty here.
    if (level) level->Destroy();
  }
  instateadlevels.clear();
  coinTxt.SetText("");
  levelTxt.SetText("");
  hud.SetActive(false);
}

void DarkSuls::RetryLevel() {
  // Closing leaves currentLevelNumber alone, which is how the same level can be opened again.
  CloseLevel();
  OpenLevel(currentLevelNumber);
}

void DarkSuls::LevelCompleted() {
  // The number stored is that of the level to play next. After the last level it equals
  // kLevelCount, which LoadMyLevel does not open.
  kDarkSulsLevel.Set(currentLevelNumber + 1);
  // The source belongs to the controller and not to the level, so closing the level does not cut
  // the sound off.
  sound.Play();
  CloseLevel();
  OpenLevel(currentLevelNumber + 1);
}

// The window

DarkSulsPage::DarkSulsPage(Object& window, DarkSuls& darkSuls)
    : GamePage(window, darkSuls.object), darkSuls(darkSuls) {
  Find<engine::Button>("LoadNewGameButton").clicked.Listen(*this, &DarkSulsPage::LoadNewGameButton);
}

void DarkSulsPage::StartNewGameButton() {
  // Set before the base call, since OnLoaded reads it to choose between a new game and the stored
  // level.
  gameStatus = "NewGame";
  GamePage::StartNewGameButton();
}

void DarkSulsPage::LoadNewGameButton() {
  if (!kDarkSulsLevel.Exists()) return;
  gameStatus = "LoadGame";
  GamePage::StartNewGameButton();
}

void DarkSulsPage::OnLoaded() {
  GamePage::OnLoaded();
  if (gameStatus == "NewGame") darkSuls.StartNewGame();
  if (gameStatus == "LoadGame") darkSuls.LoadMyLevel();
}

void DarkSulsPage::OnQuit() {
  darkSuls.CloseLevel();
  GamePage::OnQuit();
}

// Asked again each frame, so the button appears once a new game has stored its first number.
void DarkSulsPage::LateUpdate(float) { loadButton.SetActive(kDarkSulsLevel.Exists()); }

}  // namespace games
