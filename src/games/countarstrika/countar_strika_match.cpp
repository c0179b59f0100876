/*
 * Builds the whole match in one call: it loads the tuning, copies the map, puts together the
 * player and the ten bots, and joins them to the window. The pieces point at one another, so they
 * are made in order and their pointers filled in afterwards: the player before its camera look,
 * the manager before the bots, and all ten bots before their lists of enemies. Too few map markers
 * or an unknown weapon name end the build with an `engine::DataError`.
 */
#include "games/countarstrika/countar_strika_match.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/data/data_files.h"
#include "engine/data/data_node.h"
#include "engine/model/models.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "games/countarstrika/countar_strika.h"
#include "games/countarstrika/counter_ai.h"
#include "games/countarstrika/counter_manager.h"
#include "games/countarstrika/cs_player.h"
#include "games/countarstrika/weapon.h"
#include "games/game_controls.h"
#include "games/game_world.h"
#include "games/manuel_camera_renderer.h"

namespace games {
namespace {

using engine::Object;

/// The picture is this many pixels high, and as wide as its window makes it.
constexpr int kPicture = 600;
constexpr float kEyeHeight = 1.62f;
// The same size serves the bots' agents and their colliders, and equals the player's capsule.
constexpr engine::AgentSize kSoldier{.radius = 0.32f, .height = 1.8f};

// Walks the tree depth first and takes a parent before its children, so `found` follows the order
// of the map. `within` itself is not tested.
void Collect(Object& within, std::string_view name, std::vector<Object*>& found) {
  for (const auto& child : within.Children()) {
    if (child->name == name) found.push_back(child.get());
    Collect(*child, name, found);
  }
}

// `least` is a lower bound: further markers are returned as well, and a caller that wants a single
// one takes the first in tree order.
std::vector<Object*> Named(Object& map, std::string_view name, std::size_t least) {
  std::vector<Object*> found;
  Collect(map, name, found);
  if (found.size() < least) {
    throw engine::DataError("the shooter's map has " + std::to_string(found.size()) + " \"" +
                            std::string(name) + "\", and needs " + std::to_string(least));
  }
  return found;
}

BotTuning ReadBots(const engine::DataNode& node) {
  BotTuning tuning{.walkSpeed = node.Get<float>("walk-speed"),
                   .runSpeed = node.Get<float>("run-speed"),
                   .stopSpeed = node.Get("stop-speed", 0.0f),
                   .angle = node.Get<float>("angle")};
  // The angle is measured to either side of straight ahead, so 180 already covers the full circle.
  if (tuning.angle <= 0 || tuning.angle > 180) node.Fail("angle", "must be above 0 and at most 180");
  return tuning;
}

std::vector<std::string> ReadNames(const engine::DataNode& node) {
  std::vector<std::string> names;
  for (const engine::DataNode& child : node.children) {
    child.ExpectKind("bot");
    names.push_back(child.Text("name"));
  }
  if (names.size() < 10) node.Fail("names ten bots at least, one for each");
  return names;
}

// The result refers into `kinds`, so it is valid only as long as that vector is. Of two kinds with
// one name, the first is found.
const WeaponKind& KindNamed(const std::vector<WeaponKind>& kinds, std::string_view name) {
  for (const WeaponKind& kind : kinds) {
    if (kind.name == name) return kind;
  }
  throw engine::DataError("tuning/countarstrika.xml has no <weapon name=\"" + std::string(name) + "\">");
}

Weapon& AddWeapon(Object& hand, const WeaponKind& kind, std::string_view model) {
  Object& copy = engine::Models::Instance->Get(model).Copy(hand);
  copy.name = kind.name;
  return copy.Add<Weapon>(kind);
}

}  // namespace

CountarStrikaMatch BuildCountarStrika(Object& root, Object& window, const GameControls& controls) {
  const engine::DataNode tuning = engine::LoadData("tuning/countarstrika.xml");
  const std::vector<WeaponKind> kinds = WeaponKind::Read(tuning);
  // Nobody stands in the way of the ground that the bots walk on: only the map does.
  engine::Crowds::Of(root).SetObstacles(
      [](const engine::Collider& collider) { return collider.object.tag != "CsEnemy"; });

  Object& map = engine::Models::Instance->Get("countarstrika-map").Copy(root);
  map.name = "map";
  // Two is the least that a bot can work with, since it draws until it gets a point other than its
  // last.
  std::vector<Object*> patrol = Named(map, "patrolPoint", 2);
  std::vector<engine::Pose> walkPositions;
  // The rotation is kept too, because a bot turns to it while it waits at the point.
  for (Object* point : patrol) walkPositions.push_back({point->Position(), point->Rotation()});

  // The player: a capsule on its feet, its eye, and its gun before the eye.
  Object& body = root.AddChild("csPlayer");
  // A bot's line of sight to the player counts as clear only when it ends on an object with this
  // tag.
  body.tag = "CsPlayer";
  body.Add<engine::CharacterController>(engine::CharacterController::Shape{.height = 1.8f, .radius = 0.32f});
  body.Add<engine::AudioSource>();
  Object& eye = body.AddChild("csCamera");
  eye.SetLocalPosition({0, kEyeHeight, 0});
  auto& camera = eye.Add<engine::Camera>();
  camera.fieldOfView = 62;
  camera.nearPlane = 0.03f;
  camera.farPlane = 140;
  ShowInWindow(camera, window, kPicture);
  auto& renderer = eye.Add<ManuelCameraRenderer>(&window.Find<engine::Text>("fpsTxt"), 1.5f);
  Object& weaponView = engine::Models::Instance->Get("countarstrika-arms").Copy(eye);
  weaponView.name = "weaponView";
  Object& grip = weaponView.Find("grip");
  std::vector<Weapon*> weapons;
  // Every kind in the tuning gets a model in the grip, whether or not the player has a slot for it
  // below.
  for (const WeaponKind& kind : kinds) weapons.push_back(&AddWeapon(grip, kind, kind.model));
  weaponView.SetActive(false);

  auto& player =
      body.Add<CsPlayerMovement>(controls, window, tuning.Child("player").Get<float>("jump-height"));
  auto& look = eye.Add<CsCameraLook>(player, window, weaponView, weapons);
  player.csCamera = &look;
  // Goes with `names` by index, so the two lists and the loop's count have to change together.
  Weapon* CsPlayerMovement::*const slots[] = {&CsPlayerMovement::kalash, &CsPlayerMovement::m16,
                                              &CsPlayerMovement::smg,    &CsPlayerMovement::shotgun,
                                              &CsPlayerMovement::deagle, &CsPlayerMovement::pistol};
  const char* const names[] = {"kalash", "m16", "smg", "shotgun", "deagle", "pistol"};
  for (int i = 0; i < 6; ++i) {
    // Called for its check alone: a tuning without one of the six kinds stops here.
    KindNamed(kinds, names[i]);
    for (Weapon* weapon : weapons) {
      if (weapon->kindName == names[i]) player.*slots[i] = weapon;
    }
  }
  // Comes after the loop because it dereferences the `pistol` slot that the loop fills.
  look.OpenWeapon(*player.pistol);
  player.terorSpawnPoint = Named(map, "terorSpawnPoint", 1)[0];
  player.antiTerrorSpawnPoint = Named(map, "antiTerrorSpawnPoint", 1)[0];
  player.PlaceAt(*player.antiTerrorSpawnPoint);

  const engine::DataNode& sides = tuning.Child("sides");
  auto& feed =
      window.Find("killFeed")
          .Add<KillerInfoManager>(sides.Get<engine::Color>("t-color"), sides.Get<engine::Color>("ct-color"));
  player.killerInfoManager = &feed;

  auto& manager = root.Add<CounterManager>(Named(map, "tSpawn", 5), Named(map, "ctSpawn", 5),
                                           ReadNames(tuning.Child("names")));
  // `CounterManager` uses this pointer without a test in `Update` and `PutOutBots`, so it has to
  // be set before a match starts.
  manager.csPlayer = &player;
  manager.manualCameraRenderir = &renderer;
  player.counterManager = &manager;

  // The bots, five of each side, each with the weapons that it may draw at a round's start.
  const BotTuning bots = ReadBots(tuning.Child("bots"));
  const std::vector<std::string> carried = tuning.Child("bots").Get<std::vector<std::string>>("weapons");
  for (const bool terrorist : {true, false}) {
    for (int i = 0; i < 5; ++i) {
      // The copy is hidden while its components are added; `CounterManager::PutOutSide` shows it
      // when a round needs it.
      Object& soldier =
          engine::Models::Instance->Get(terrorist ? "countarstrika-soldier-t" : "countarstrika-soldier-ct")
              .CopyHidden(root);
      soldier.name = (terrorist ? "tBot" : "ctBot") + std::to_string(i + 1);
      // The tag does two jobs: it keeps soldiers out of the obstacles set above, and
      // `CounterAi::isSeeBot` looks for it at the end of its line of sight.
      soldier.tag = "CsEnemy";
      // The agent and the collider must be on the soldier before `CounterAi` is, whose constructor
      // requires both.
      soldier.Add<engine::NavAgent>(kSoldier);
      // The capsule is raised by half its height, 1.8 / 2 = 0.9, so that it stands on the
      // soldier's origin instead of being centred on it.
      soldier.Add<engine::Collider>(engine::ColliderPiece{
          .shape = engine::CapsuleShape{.radius = kSoldier.radius, .height = kSoldier.height},
          .pose = {{0, kSoldier.height / 2, 0}, engine::Quat(1, 0, 0, 0)}});
      soldier.Add<engine::Body>().SetKinematic(true);
      std::vector<Weapon*> own;
      for (const std::string& name : carried) {
        const WeaponKind& kind = KindNamed(kinds, name);
        own.push_back(&AddWeapon(soldier.Find("hand"), kind, kind.model));
      }
      CounterAi& bot =
          soldier.Add<CounterAi>(terrorist, walkPositions, bots, std::move(own), manager, player);
      (terrorist ? manager.tBots : manager.ctBots)[i] = &bot;
      manager.allBots.push_back(&bot);
    }
  }
  // A second pass is needed because the first side's enemies do not exist until the second side is
  // built.
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      manager.tBots[i]->enemies[j] = manager.ctBots[j];
      manager.ctBots[i]->enemies[j] = manager.tBots[j];
    }
  }

  auto& strika = window.Add<CountarStrika>(root);
  strika.csPlayer = &player;
  strika.counterManager = &manager;
  manager.counterStrika = &strika;
  manager.winPanel = &window.Find("winPanel");
  manager.terorWin = &window.Find("terorWin");
  manager.swatWin = &window.Find("swatWin");
  manager.winPanel->SetActive(false);

  const std::pair<const char*, void (CsPlayerMovement::*)()> buttons[] = {
      {"BuyKalash", &CsPlayerMovement::BuyKalash}, {"BuyM16", &CsPlayerMovement::BuyM16},
      {"BuySmg", &CsPlayerMovement::BuySmg},       {"BuyShotgun", &CsPlayerMovement::BuyShotgun},
      {"BuyDeagle", &CsPlayerMovement::BuyDeagle}, {"BuyPistol", &CsPlayerMovement::BuyPistol},
      {"BuyArmor", &CsPlayerMovement::BuyArmor}};
  for (const auto& [name, buy] : buttons) window.Find<engine::Button>(name).clicked.Listen(player, buy);
  return {strika, manager, player, camera};
}

}  // namespace games
