#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class Body;
class DataNode;
class NavAgent;
class ParticleEffect;
}  // namespace engine

namespace games {

class MitcherManager;
class MitcherEnemyHead;

enum class EnemyPositions { OutsideCastle = 0, InsideCastle = 1 };
enum class EnemyStates { Idle = 0, AttackPlayer = 1 };

/// An enemy of the sword game. It patrols between the points of its area, inside or outside the castle,
/// notices the hero within `kNotice` metres, and from then on chases it wherever it goes and strikes it,
/// until the hero or itself is dead. Its body moves by what its agent wants; its "model" turns to face its
/// way. In data:
/// `<mitcher-enemy area="OutsideCastle" outside-castle="x y z, ..." inside-castle="x y z, ..."
/// walk-speed="1.6" run-speed="4" stop-speed="0" damage="12" swordhitbackvalue="5"/>`, with two points at
/// least in each area.
class MitcherEnemy : public engine::Component {
 public:
  static constexpr float kFullHealth = 100;
  static constexpr float kNotice = 20;
  static constexpr float kStrikeReach = 1.4f;
  /// An agent this near its patrol point has arrived.
  static constexpr float kArrived = 1;
  /// Seconds after a strike begins at which the blow lands.
  static constexpr float kBlowLands = 0.25f;
  /// A knock-back lasts this long before the agent steers the body again.
  static constexpr float kKnockSeconds = 0.3f;

  MitcherEnemy(engine::Object& object, const engine::DataNode& node);

  EnemyPositions EnemyPosition;
  EnemyStates EnemyState = EnemyStates::Idle;
  std::vector<engine::Vec3> outsideCastlePositions;
  std::vector<engine::Vec3> insideCastlePositions;
  int randCount = 0;
  float enemyHealth = kFullHealth;
  float walkSpeed, runSpeed, stopSpeed;
  float speed = 0;
  float damage;
  float swordhitbackvalue;
  bool isBacktoHit = true;
  float playerDist = 0;
  bool hitPlayer = false;
  bool die = false;
  engine::Vec3 startPos;

  /// A blow of the hero's.
  void HitEnemy(int damage);
  /// As it started: whole, alive, patrolling from where it first stood.
  void ResetEnemy();

 private:
  void Start() override;
  void Update(float dt) override;
  void FixedUpdate(float dt) override;

  const std::vector<engine::Vec3>& Area() const;
  /// Sends it to a random point of its area, at a walk or a run.
  void EnemyStart();
  void NewPatrolPoint();
  void PatrolPace();
  void StrikeRoutine();
  void StrikeLands();
  void StrikeOver();

  MitcherManager* manager;  // none for a piece of the game outside its world
  engine::NavAgent& agent;
  engine::Body& body;
  engine::Collider& collider;
  engine::Object& model = Find("model");
  engine::Animator& animator;
  MitcherEnemyHead& mitcherEnemyHead;
  engine::Object& healthCanvas = Find("healthCanvas");
  engine::Object& healthImage = Find("healthImage");
  engine::ParticleEffect& sparks;
  float knocked = 0;  // seconds of knock-back left
  engine::Pending patrolPace;
  engine::Pending strikeLands;
  engine::Pending strikeOver;
};

/// The volume before an enemy in which its blows land: it knows whether the hero stands in it. In data:
/// `<mitcher-enemy-head/>` on a trigger.
class MitcherEnemyHead : public engine::Component, public engine::ContactListener {
 public:
  using Component::Component;

  bool isTargetPlayer = false;

 private:
  void OnTriggerEnter(engine::Object& other) override;
  void OnTriggerExit(engine::Object& other) override;
  void OnHide() override { isTargetPlayer = false; }
};

}  // namespace games
