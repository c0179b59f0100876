#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace engine {
class AudioSource;
class DataNode;
}  // namespace engine

namespace games {

class ZombieManager;

/// The survivor of the zombie shooter. It walks with the stick and runs while Run is held, faces the way that
/// it walks, and fires the chosen gun: gun 1 one bullet, gun 2 two from its twin barrels, each for one round.
/// A zombie that reaches it takes half its health; a pick-up restores its health or brings rounds. The game
/// ends when it dies or the last zombie of the wave falls. In data: `<player-script bullet1="…"
/// bullet2="…"/>`.
class PlayerScript : public engine::Component, public engine::ContactListener {
 public:
  /// Turns a second toward where it walks.
  static constexpr float kTurnSpeed = 720;
  static constexpr int kHealthPack = 100;
  static constexpr int kAmmoPack = 4;
  static constexpr int kZombieBite = 50;

  PlayerScript(engine::Object& object, const engine::DataNode& node);

  /// Zombies killed in the running game.
  static inline int score = 0;
  /// Zombies of the wave that are still to be killed.
  static inline int numberofasteroids = 0;

  int health = 100;
  int ammo = 50;
  int minSpeed = 2;
  /// Added while running.
  int maxSpeed = 2;
  engine::Template Weapon1Bullet;
  engine::Template Weapon2Bullet;
  bool gun1 = true;
  bool gun2 = false;
  /// Whether the keys 1 and 2 still have a gun to switch to.
  bool playsound = true;
  bool playsound2 = true;

  /// What it does when it meets another object of the game.
  void Touch(engine::Object& other);

 private:
  void Start() override;
  void Update(float dt) override;
  void OnHide() override;
  void OnContactBegin(engine::Object& other) override { Touch(other); }
  void OnTriggerEnter(engine::Object& other) override { Touch(other); }

  void ChooseGuns();
  void Fire(const engine::Template& bullet, engine::Object& muzzle);
  void Walk(float dt);
  void ShowCounters();

  ZombieManager& manager;
  engine::AudioSource& sounds;
  engine::AudioSource& footsteps;
  engine::Object& shooter = Find("shooter");
  engine::Object& shooter2 = Find("shooter2");
  engine::Object& shooter3 = Find("shooter3");
  engine::Object& WeaponSprite1 = Find("WeaponSprite1");
  engine::Object& WeaponSprite2 = Find("WeaponSprite2");
  engine::Object& flash = Find("flash");
  float flashLeft = 0;
  int shownAmmo = -1;
  int shownHealth = -1;
  int shownScore = -1;
};

/// A round in flight: it flies ahead, and is gone once it hits a zombie or leaves the picture.
/// In data: `<pastofus-bullet/>`.
class Bullet : public engine::Component, public engine::ContactListener {
 public:
  static constexpr float kSpeed = 18;

  explicit Bullet(engine::Object& object);

 private:
  void Update(float dt) override;
  void OnTriggerEnter(engine::Object& other) override;
  void OnContactBegin(engine::Object& other) override { OnTriggerEnter(other); }

  ZombieManager& manager;
};

}  // namespace games
