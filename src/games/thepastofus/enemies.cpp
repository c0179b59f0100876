#include "games/thepastofus/enemies.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/data/data_node.h"
#include "engine/model/models.h"
#include "engine/physics2d/body2d.h"
#include "games/game_world.h"
#include "games/thepastofus/player_script.h"
#include "games/thepastofus/zombie_manager.h"

namespace games {
namespace {

/// How a model of the game is turned to face the camera.
const engine::Quat kTopDown = engine::Euler({-90, 0, 0});

/// The objects of that name directly below `parent`.
std::vector<engine::Object*> ChildrenNamed(const engine::Object& parent, std::string_view name) {
  std::vector<engine::Object*> found;
  for (const auto& child : parent.Children()) {
    if (child->name == name) found.push_back(child.get());
  }
  return found;
}

}  // namespace

enemyController::enemyController(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      HurtSound(node, "hurt"),
      manager(object.GetAbove<ZombieManager>()),
      body(object.Require<engine::Body2D>()),
      audio(object.Add<engine::AudioSource>()),
      splat(node.Text("splat")),
      swayed(engine::RandomFloat(0, 1 / kSwaySpeed)) {
  audio.group = "computer";
}

void enemyController::Revive() {
  health = 100;
  wound.SetActive(false);
}

void enemyController::Update(float dt) {
  if (!manager) return;
  if (manager->IsHalted()) {
    body.SetVelocity({});
    return;
  }
  Wrap();
  Chase(dt);
}

// The survivor sees the whole yard, so a zombie that leaves it comes back at the other side.
void enemyController::Wrap() {
  const engine::Vec2 corner = manager->ViewCorner();
  engine::Vec3 at = object.Position();
  const engine::Vec3 was = at;
  if (at.x > corner.x) {
    at.x = -corner.x;
  } else if (at.x < -corner.x) {
    at.x = corner.x;
  }
  if (at.y > corner.y) at.y = -corner.y;
  if (at == was) return;
  at.z = 0;
  object.SetPosition(at);
}

void enemyController::Chase(float dt) {
  engine::Object* survivor = FindTagged(*object.Parent(), "lastofusPlayer");
  if (!survivor) {
    body.SetVelocity({});
    return;
  }
  const engine::Vec2 way = engine::Vec2(survivor->Position() - object.Position());
  // The share of the way that it would go in this frame, as a speed, so that what stands in the way stops it.
  const float share = std::clamp(dt * kChase, 0.0f, 1.0f);
  body.SetVelocity(dt > 0 ? way * (share / dt) : engine::Vec2());
  swayed += dt;
  if (glm::length(way) > 0.01f) {
    // Its body does not turn, only its look, which keeps the model's own tilt toward the camera.
    const float sway = kSway * std::sin(swayed * kSwaySpeed * glm::two_pi<float>());
    facing.SetLocalRotation(engine::Euler({0, 0, glm::degrees(std::atan2(-way.x, way.y)) + sway}) * kTopDown);
  }
}

void enemyController::OnTriggerEnter(engine::Object& other) {
  // The bullet or trap may have heard of the meeting first, and be on its way out already.
  if (object.IsDoomed() || !object.IsActive() || (other.tag != "bullet" && other.tag != "trap")) return;
  health -= kHit;
  audio.PlayOneShot(HurtSound, 1);
  health -= 1;
  wound.SetActive(true);
  if (health >= 0) return;
  splat.Copy(*object.Parent(), {object.Position(), facing.Rotation()});
  PutAway(object);
  PutAway(other);
  ++PlayerScript::score;
  --PlayerScript::numberofasteroids;
}

enemygenerator::enemygenerator(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      enemy(node.Text("enemy")),
      shield(node.Text("shield")),
      ammo(node.Text("ammo")),
      maxEnemies(node.Get<int>("max-enemies")),
      par(object),
      zombieSpawns(ChildrenNamed(object, "zombieSpawn")),
      bulletSpawns(ChildrenNamed(object, "bulletSpawn")),
      manager(object.GetAbove<ZombieManager>()) {
  if (maxEnemies < 1) node.Fail("max-enemies", "a wave needs one zombie at least");
  if (zombieSpawns.empty() || bulletSpawns.empty()) {
    node.Fail("a game needs a \"zombieSpawn\" and a \"bulletSpawn\" at least");
  }
}

// The whole wave, and a few pick-ups, are made before the game begins.
void enemygenerator::Start() {
  PlayerScript::numberofasteroids = maxEnemies;
  enemy.Stock(par, maxEnemies);
  shield.Stock(par, kPickupsStocked);
  ammo.Stock(par, kPickupsStocked);
}

// Timers rather than routines, so that a game that was hidden goes on where it stopped.
void enemygenerator::Update(float dt) {
  if (!manager) return;
  if (manager->IsHalted()) return;
  untilZombie -= dt;
  while (untilZombie <= 0 && enemies < maxEnemies) {
    SpawnZombie();
    untilZombie += kNextZombie;
  }
  untilPickup -= dt;
  while (untilPickup <= 0) {
    SpawnPickup();
    untilPickup += engine::RandomFloat(kPickupsFrom, kPickupsTo);
  }
}

void enemygenerator::SpawnZombie() {
  const engine::Object& spawn = *engine::RandomPick(zombieSpawns);
  enemy.Copy(par, {spawn.Position(), engine::Quat(1, 0, 0, 0)}).Require<enemyController>().Revive();
  ++enemies;
}

// A pick-up that lies where one already waits would hide it, so the next point that is free takes it, if any.
void enemygenerator::SpawnPickup() {
  const ReusedTemplate& pickup = engine::RandomInt(0, 2) == 1 ? ammo : shield;
  const int drawn = engine::RandomInt(0, static_cast<int>(bulletSpawns.size()));
  const engine::Object* spawn = bulletSpawns[drawn];
  for (std::size_t i = 0; i < bulletSpawns.size(); ++i) {
    const engine::Object* next = bulletSpawns[(drawn + i) % bulletSpawns.size()];
    if (!HoldsPickup(*next)) {
      spawn = next;
      break;
    }
  }
  pickup.Copy(par, {spawn->Position(), engine::Quat(1, 0, 0, 0)});
}

bool enemygenerator::HoldsPickup(const engine::Object& spawn) const {
  for (const auto& child : par.Children()) {
    if (!child->IsActive() || (child->tag != "shield" && child->tag != "ammo")) continue;
    if (glm::distance(engine::Vec2(child->Position()), engine::Vec2(spawn.Position())) < kPickupRoom)
      return true;
  }
  return false;
}

}  // namespace games
