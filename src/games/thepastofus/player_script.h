#pragma once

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
  /// Rounds of each gun that are made before the game begins: as many as may be in flight at once.
  static constexpr int kBulletsStocked = 6;
  /// How near the edge of the picture it may come.
  static constexpr float kMargin = 0.4f;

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
  ReusedTemplate Weapon1Bullet;
  ReusedTemplate Weapon2Bullet;
  bool gun1 = true;
  bool gun2 = false;
  /// Whether the keys 1 and 2 still have a gun to switch to.
  bool playsound = true;
  bool playsound2 = true;

  /// What it does when it meets another object of the game.
  void Touch(engine::Object& other);

  /// Turns with its guns, where it walks; its body does not turn.
  engine::Object& facing = Find("facing");

 private:
  void Start() override;
  void Update(float dt) override;
  void OnHide() override;
  void OnContactBegin(engine::Object& other) override { Touch(other); }
  void OnTriggerEnter(engine::Object& other) override { Touch(other); }

  void ChooseGuns();
  void Fire(const ReusedTemplate& bullet, engine::Object& muzzle);
  void Walk(float dt);
  void KeepInYard();
  void ShowCounters();

  ZombieManager* manager;  // none for a piece of the game outside its world
  engine::Body2D& body;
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
  void OnShow() override;
  void Update(float dt) override;
  void OnTriggerEnter(engine::Object& other) override;
  void OnContactBegin(engine::Object& other) override { OnTriggerEnter(other); }

  ZombieManager* manager;  // none for a piece of the game outside its world
};

}  // namespace games
