#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "games/thepastofus/zombie_manager.h"

namespace engine {
class AudioSource;
class Body2D;
class DataNode;
}  // namespace engine

namespace games {

/// A zombie: it shambles toward the survivor, quickly from afar and slowly near, and comes back at the
/// other side when it leaves the picture. A bullet or a trap takes half its health and a bit, so the second
/// kills it. In data: `<enemy-controller hurt="zombieHurt" splat="…"/>`, with the mark that it leaves.
class enemyController : public engine::Component, public engine::ContactListener {
 public:
  /// The share of the way to the survivor that it goes in a second.
  static constexpr float kChase = 0.1f;
  static constexpr int kHit = 50;
  /// It sways from side to side as it shambles: degrees, and sways a second.
  static constexpr float kSway = 9;
  static constexpr float kSwaySpeed = 1.4f;

  enemyController(engine::Object& object, const engine::DataNode& node);

  int health = 100;
  engine::Sound HurtSound;

  /// Hurt by a bullet or a trap.
  void OnTriggerEnter(engine::Object& other) override;
  /// As it comes into the yard, whole.
  void Revive();

 private:
  void Update(float dt) override;
  void OnContactBegin(engine::Object& other) override { OnTriggerEnter(other); }

  /// Comes back at the other side when it has left the picture.
  void Wrap();
  void Chase(float dt);

  ZombieManager* manager;  // none for a piece of the game outside its world
  engine::Body2D& body;
  engine::AudioSource& audio;
  ReusedTemplate splat;
  engine::Object& facing = Find("facing");
  engine::Object& wound = Find("wound");
  float swayed = 0;  // seconds, from a start of its own
};

/// Brings a game's wave of zombies, one by one at its spawn points, and pick-ups at theirs for as long as the
/// game lasts. A game that is hidden and shown again goes on where it was. In data:
/// `<enemy-generator enemy="zombie" shield="…" ammo="…" max-enemies="8"/>`, with children named "zombieSpawn"
/// and "bulletSpawn" where they appear.
class enemygenerator : public engine::Component {
 public:
  static constexpr float kFirstZombie = 5;
  static constexpr float kNextZombie = 3;
  static constexpr float kPickupsFrom = 5;
  static constexpr float kPickupsTo = 7;
  static constexpr int kPickupsStocked = 3;
  /// Metres around a pick-up's point within which one that lies there counts.
  static constexpr float kPickupRoom = 0.5f;

  enemygenerator(engine::Object& object, const engine::DataNode& node);

  ReusedTemplate enemy;
  ReusedTemplate shield;
  ReusedTemplate ammo;
  /// Zombies in the wave.
  int maxEnemies = 0;
  /// Zombies that have come so far.
  int enemies = 0;
  /// Where what it brings is put.
  engine::Object& par;
  std::vector<engine::Object*> zombieSpawns;
  std::vector<engine::Object*> bulletSpawns;

 private:
  void Start() override;
  void Update(float dt) override;

  void SpawnZombie();
  void SpawnPickup();
  bool HoldsPickup(const engine::Object& spawn) const;

  ZombieManager* manager;  // none for a piece of the game outside its world
  float untilZombie = kFirstZombie;
  float untilPickup = kFirstZombie;
};

}  // namespace games
