#pragma once

#include <array>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class AudioSource;
class Body;
class DataNode;
class Progress;
}  // namespace engine

namespace games {

class ArenaCharacter;
class CyberpunkGame;

/// The fighter's health and energy, which the window's bars show. In data: `<cp-player/>`.
class Cp_Player : public engine::Component {
 public:
  static constexpr float kFull = 100;

  explicit Cp_Player(engine::Object& object);

  float health = kFull;
  float energy = kFull;
  engine::Progress* healthSlider = nullptr;
  engine::Progress* energySlider = nullptr;
  CyberpunkGame* cyberpunkGame = nullptr;

 private:
  void Start() override;
  void Update(float dt) override;
};

/// Steers the fighter by the stick, relative to the camera: forward is where the camera looks. The move is
/// halved unless Run is held. When its health is gone it falls, and the arena starts over 4 seconds later.
/// In data: `<arena-player-input/>`, on the fighter, whose spawn point is where it first stands.
class ArenaPlayerInput : public engine::Component {
 public:
  static constexpr float kResetSeconds = 4;

  explicit ArenaPlayerInput(engine::Object& object);

  /// Up again, whole, at the spawn point.
  void ResetPlayer();
  /// The fighter's fall is over: the whole arena starts again.
  void resetgame();

  Cp_Player& player;
  bool dead = false;
  engine::Animator& animator;
  engine::Pose startPos;
  /// Whose forward steers the fighter; none steers by the world.
  const engine::Object* camera = nullptr;

 private:
  void Update(float dt) override;
  void FixedUpdate(float dt) override;

  ArenaCharacter& character;
  engine::Body& body;
  engine::AudioSource& sounds;
  bool jump = false;  // pressed, and still to be taken by a step
};

/// A sword's striking volume, which cuts while its swing lasts: the fighter's hurts the opponent that it
/// meets, an opponent's hurts the fighter. What is within the blade's reach as a swing begins is struck at
/// once. The volume stays in the world between swings, so that a swing makes nothing new. In data:
/// `<cp-sword damage="25" ai="true"/>`, on a trigger.
class cp_Sword : public engine::Component, public engine::ContactListener {
 public:
  cp_Sword(engine::Object& object, const engine::DataNode& node);

  void SetStriking(bool value);
  bool IsStriking() const { return striking; }

  float damage;
  const bool ai;

 private:
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;
  void Strike(engine::Object& other) const;

  /// Fighters within its reach; the arena has two at most.
  std::array<engine::Ref<engine::Object>, 4> within;
  bool striking = false;
};

}  // namespace games
