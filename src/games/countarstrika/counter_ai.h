#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class Body;
class Collider;
class NavAgent;
class Outline;
}  // namespace engine

namespace games {

class CounterManager;
class CsPlayerMovement;
class Weapon;

enum class BotLevel { Low = 0, Mid = 1, Pro = 2, Ultimate = 3 };

/// A bot's level for a round: `r` and `n` are its draws, `n` only in a tournament match. A rank between two
/// whole numbers below 8 keeps `current`.
BotLevel LevelFor(float rank, bool tournament, float r, int n, BotLevel current);

/// What a level makes of a bot: how far it sees the player, how long it takes to fire, and its armour's draw
/// (from `armorFrom` up to but not including `armorBelow`).
struct LevelValues {
  float distanceLimit;
  float fireDelay;
  int armorFrom;
  int armorBelow;
};
LevelValues ValuesOf(BotLevel level);

/// How a bot moves and looks, the same for all, from tuning/countarstrika.xml.
struct BotTuning {
  float walkSpeed = 2.2f;
  float runSpeed = 4.5f;
  float stopSpeed = 0;
  /// Degrees either way of its forward axis that it sees.
  float angle = 70;
};

/// One of the ten bots: it walks between patrol points, stops and fires at the first enemy that it sees, and
/// falls as a ragdoll when killed. Its model is a soldier with a "Figure" (the animator, bools "walk", "run"
/// and "fire"), a "botHead" where it sees from and a "hand" that holds its weapons.
class CounterAi : public engine::Component {
 public:
  static constexpr float kPush = 10000;
  static constexpr float kKillFlagSeconds = 5;
  /// What the player earns for a bot of the other side.
  static constexpr int kKillReward = 500;

  /// Fewer than two patrol points is a `DataError`.
  CounterAi(engine::Object& object, bool terrorist, std::vector<engine::Pose> walkPositions,
            const BotTuning& tuning, std::vector<Weapon*> weapons, CounterManager& manager,
            CsPlayerMovement& csPlayer);

  /// At every match and round start: level, weapon, health, armour and the first walk.
  void SetBot();
  /// A hit by the player's shot, for `hitValue` damage.
  void Hitted(float hitValue, bool playerHitted);
  /// A hit by another bot's shot.
  void HittedByBot(float hitValue, const CounterAi& shooter);

  std::string aiName;
  const bool ct;
  const bool t;
  BotLevel botLevel = BotLevel::Low;
  float health = 100;
  float armor = 0;
  bool aiDie = false;
  /// Where it patrols, each with the way that it faces there.
  const std::vector<engine::Pose> walkPositions;
  int _randCount = 0;
  engine::NavAgent& myAgent;
  const float walkSpeed;
  const float runSpeed;
  const float stopSpeed;
  float speed;
  engine::Animator& anim;
  engine::Object& botHead = Find("botHead");
  std::array<CounterAi*, 5> enemies{};
  const float angle;
  float distanceLimit = 25;
  float distance = 0;
  float currentAngle = 0;
  bool seePlayer = false;
  bool seeBot = false;
  CounterAi* CurrentBotenemy = nullptr;
  float fireDelay = 1;
  bool firePlayer = true;
  bool fireBot = true;
  const std::vector<Weapon*> weapons;
  Weapon* currentWeapon = nullptr;
  /// Lights up through walls while the wall hack is on.
  engine::Outline& outline;

 private:
  void OnCreate() override;
  void OnShow() override;
  void Update(float dt) override;
  bool isSeePlayer();
  bool isSeeBot();
  void NewWalkingPoint();
  void FirePlayer();
  void FireBot();
  void FaceTowards(engine::Vec3 point);
  void TakeHit(float hitValue);
  void MakeWhole();
  void Die(engine::Vec3 direction, const CounterAi* killerAi);
  void Timers(float dt);

  CounterManager& manager;
  CsPlayerMovement& csPlayer;
  engine::Ragdoll& ragdoll;
  engine::Collider& m_collider;
  // The delayed calls, counted down here so that a round of shots makes nothing new.
  float setSpeedIn = 0;
  float newWalkingPointIn = 0;
  float firePlayerIn = 0;
  float fireBotIn = 0;
  float killFlagIn = 0;
  float lastDt = 1.0f / 60;
};

}  // namespace games
