#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "games/game_controls.h"

namespace engine {
class Animator;
class CharacterController;
class DataNode;
class ParticleEffect;
class Progress;
class Trail;
}  // namespace engine

namespace games {

class MitcherManager;

/// The hero of the sword game. It walks and runs by the stick, slashes, kicks and jumps, and turns with the
/// look pad; enemies strike it, and a potion heals it. It reads the player only while the game is played. In
/// data: `<mitcher-player walk-speed="3" run-speed="6" right-or-left-speed="2" jump-force="1.6"
/// rotate-speed="0.3"/>`, on an object with the animator of its moves, the ground ray's origin "leg", the
/// blows' volumes "sword1Collider" and "kickCollider", the sword's trail "swordTrailerRenderer" and
/// "healparticle".
class MitcherPlayer : public engine::Component {
 public:
  static constexpr float kFullHealth = 100;
  /// How far down from "leg" the ground still counts as under its feet.
  static constexpr float kGroundRay = 0.5f;
  static constexpr float kAttackSeconds = 1;
  static constexpr float kJumpSeconds = 1;
  /// A jump pushes the hero's weight up by jumpForce x the step x this.
  static constexpr float kJumpPush = 10000;
  static constexpr float kMass = 70;
  static constexpr float kGravity = 22;

  MitcherPlayer(engine::Object& object, const engine::DataNode& node);

  /// What the hero reads of the player.
  struct Keys {
    explicit Keys(const GameControls& controls);

    GameControls::Axis Horizontal, Vertical, MouseX;
    GameControls::Button Run, Jump, Attack, Kick, Controls;
  };

  float health = kFullHealth;
  float walkSpeed, runSpeed, rightOrLeftSpeed;
  float speed;
  float jumpForce, rotateSpeed;
  float horizontal = 0, vertical = 0;
  bool run = false, jump = false, isGrounded = false, attack = false, die = false;
  bool makejumpevent = false;
  engine::Vec3 startPos;
  engine::Object& leg = Find("leg");
  engine::Object& sword1Collider = Find("sword1Collider");
  engine::Object& kickCollider = Find("kickCollider");
  engine::Trail& swordTrailerRenderer;
  engine::ParticleEffect& healparticle;
  /// The camera's rig, which turns with the hero.
  engine::Object* myCam = nullptr;
  /// The panel of the controls, which Controls shows and hides.
  engine::Object* controlsInfo = nullptr;
  engine::Progress* healthSlider = nullptr;
  std::optional<Keys> keys;
  /// Whether the game is being played, which alone lets the hero move.
  const GameControls* controls = nullptr;

  /// A blow of an enemy: the hero loses that much, and dies at 0.
  void HitMitcher(float damage);
  /// As it started: whole, alive, on guard where it first stood.
  void ResetPlayer();
  /// A potion: whole again.
  void Drink();

  /// The blows' volumes, opened and closed by the events of its clips.
  void HitOn();
  void HitOnKick();
  void HitOff();

 private:
  void Start() override;
  void Update(float dt) override;
  void FixedUpdate(float dt) override;

  bool IsPlaying() const;
  void Move(float dt);
  void StartAttack(bool kick);
  void AttackOver();
  void jumpclosed();
  void CheckGround();

  MitcherManager* manager;  // none for a piece of the game outside its world
  engine::CharacterController& body;
  engine::Animator& animator;
  float upSpeed = 0;
  engine::Pending attackOver;
  engine::Pending jumpOver;
};

/// A striking volume of the hero's, which harms the enemies that it touches while it is open. In data:
/// `<sword damage="34"/>` on a trigger.
class Sword : public engine::Component, public engine::ContactListener {
 public:
  Sword(engine::Object& object, const engine::DataNode& node);

  int swordDamageValue;

 private:
  void OnTriggerEnter(engine::Object& other) override;
};

/// Heals the hero that walks into it, once, until the scene is reset. In data: `<mitcher-potion/>` on a
/// trigger.
class MitcherPotion : public engine::Component, public engine::ContactListener {
 public:
  using Component::Component;

 private:
  void OnTriggerEnter(engine::Object& other) override;
};

/// Moves its object toward its target and an offset, at most `followSpeed` metres a second.
class FollowMitcher : public engine::Component {
 public:
  FollowMitcher(engine::Object& object, const engine::Object& followMitcher, engine::Vec3 offSet,
                float followSpeed)
      : Component(object), followMitcher(followMitcher), offSet(offSet), followSpeed(followSpeed) {}

  const engine::Object& followMitcher;
  engine::Vec3 offSet;
  float followSpeed;

 private:
  void LateUpdate(float dt) override;
};

/// Turns its object every frame to face the hero, at its own height: an enemy's health bar. In data:
/// `<mitcher-look-player/>`.
class MitcherLookPlayer : public engine::Component {
 public:
  explicit MitcherLookPlayer(engine::Object& object);

 private:
  void LateUpdate(float dt) override;

  MitcherManager* manager;
};

}  // namespace games
