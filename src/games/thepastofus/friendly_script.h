#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "games/thepastofus/zombie_manager.h"

namespace engine {
class AudioSource;
class DataNode;
}  // namespace engine

namespace games {

/// A friendly gunner behind its sandbags, which fires ahead by itself every `waitingTime` seconds. Zombies
/// hurt it and pick-ups help it as they do the survivor; when it dies, the game is over. In data:
/// `<friendly-script bullet="…" waiting-time="2"/>`, with a child "friendlyshoot" at its muzzle.
class FriendlyScript : public engine::Component, public engine::ContactListener {
 public:
  FriendlyScript(engine::Object& object, const engine::DataNode& node);

  int health = 100;
  int ammo = 50;
  /// Seconds between two shots.
  int waitingTime = 2;
  float timer = 0;
  ReusedTemplate Weapon1Bullet;
  engine::Sound HurtSound{"zombieGunnerHurt"};
  engine::Sound AmmoSound{"zombieAmmoPickup"};
  engine::Sound HealthSound{"zombieHealthPickup"};

  void Touch(engine::Object& other);

 private:
  void Start() override { Weapon1Bullet.Stock(*object.Parent(), 2); }
  void Update(float dt) override;
  void OnContactBegin(engine::Object& other) override { Touch(other); }
  void OnTriggerEnter(engine::Object& other) override { Touch(other); }

  ZombieManager* manager;  // none for a piece of the game outside its world
  engine::AudioSource& audio;
  engine::Object& friendlyshoot = Find("friendlyshoot");
  engine::Object& flash = Find("flash");
  float flashLeft = 0;
  bool dead = false;
};

}  // namespace games
