/*
 * Drives an enemy that patrols between points until the player comes near, then chases and
 * strikes. Update picks the state, the destination and the speed; FixedUpdate turns the agent's
 * wish into the body's velocity and the model's facing. A strike passes through three timed steps,
 * StrikeRoutine, StrikeLands and StrikeOver, and `hitPlayer` stays set throughout so that strikes
 * do not overlap. HitEnemy takes the blows it receives, and ResetEnemy undoes a death and sends it
 * back on patrol.
 */
#include "games/themitcher/mitcher_enemy.h"

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/data/data_node.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/render/particles.h"
#include "engine/scene/time.h"
#include "games/themitcher/mitcher_player.h"
#include "games/themitcher/the_mitcher.h"

namespace games {
namespace {

constexpr engine::Named<EnemyPositions> kAreas[] = {{"OutsideCastle", EnemyPositions::OutsideCastle},
                                                    {"InsideCastle", EnemyPositions::InsideCastle}};

/// A walk is chosen over a run this often.
constexpr float kRunsBelow = 0.4f;
/// Seconds that it waits at a patrol point, from the first up to but not including the second.
constexpr int kWaitFrom = 5;
constexpr int kWaitBelow = 10;
constexpr int kStrikes = 4;
constexpr float kRestFrom = 1.25f;
constexpr float kRestTo = 2.25f;
constexpr float kKnockPush = 1000;

/// The patrol points of an area, which must be two at least, so that a new one can always differ.
std::vector<engine::Vec3> ReadArea(const engine::DataNode& node, std::string_view name) {
  const auto numbers = node.Get<std::vector<float>>(name, {});
  // A missing list is empty and gets past this test, but then fails the one for two points. Six
  // numbers make two points; seven are refused.
  if (numbers.size() % 3 != 0) node.Fail(name, "must be x y z for each point");
  std::vector<engine::Vec3> points;
  for (std::size_t i = 0; i < numbers.size(); i += 3)
    points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
  if (points.size() < 2) node.Fail(name, "must give two patrol points at least");
  return points;
}

}  // namespace

MitcherEnemy::MitcherEnemy(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      EnemyPosition(node.Choice("area", kAreas)),
      outsideCastlePositions(ReadArea(node, "outside-castle")),
      insideCastlePositions(ReadArea(node, "inside-castle")),
      walkSpeed(node.Get<float>("walk-speed")),
      runSpeed(node.Get<float>("run-speed")),
      stopSpeed(node.Get<float>("stop-speed")),
      damage(node.Get<float>("damage")),
      swordhitbackvalue(node.Get<float>("swordhitbackvalue")),
      manager(object.GetAbove<MitcherManager>()),
      agent(object.Require<engine::NavAgent>()),
      body(object.Require<engine::Body>()),
      collider(object.Require<engine::Collider>()),
      animator(model.Require<engine::Animator>()),
      mitcherEnemyHead(Find<MitcherEnemyHead>("strike")),
      sparks(Find<engine::ParticleEffect>("sparks")) {
  // The body steers itself by what the agent wants, and the model turns to face the way.
  agent.updatePosition = false;
  agent.updateRotation = false;
}

const std::vector<engine::Vec3>& MitcherEnemy::Area() const {
  return EnemyPosition == EnemyPositions::OutsideCastle ? outsideCastlePositions : insideCastlePositions;
}

void MitcherEnemy::Start() {
  startPos = object.Position();
  EnemyStart();
}

void MitcherEnemy::EnemyStart() {
  // An enemy that is already attacking keeps its destination and pace.
  if (EnemyState != EnemyStates::Idle) return;
  const auto& area = Area();
  randCount = engine::RandomInt(0, static_cast<int>(area.size()));
  agent.SetDestination(area[randCount]);
  PatrolPace();
}

// A draw of 0.7 walks and one of 0.3 runs.
void MitcherEnemy::PatrolPace() { speed = engine::RandomValue() > kRunsBelow ? walkSpeed : runSpeed; }

void MitcherEnemy::Update(float) {
  // The bar shrinks along x: a health of 55 gives a scale of 0.55.
  healthImage.SetLocalScale({enemyHealth * 0.01f, 1, 1});
  // This passes on the speed chosen in the last frame; one chosen further down reaches the agent
  // and the animator at the next Update. It comes before the return, so a dead enemy's bar and
  // animation are still kept up.
  agent.speed = speed;
  animator.SetBool("walk", speed == walkSpeed);
  animator.SetBool("run", speed == runSpeed);
  if (die || !manager || !manager->mitcherPlayer) return;
  MitcherPlayer& hero = *manager->mitcherPlayer;
  playerDist = glm::distance(object.Position(), hero.object.Position());
  if (EnemyState == EnemyStates::Idle) {
    // The speed test makes an arrival count once: the enemy then stands, its next point already
    // set, until PatrolPace gives it a speed again.
    if (agent.RemainingDistance() < kArrived && speed != stopSpeed) {
      speed = stopSpeed;
      NewPatrolPoint();
    }
    // Once noticed, the player is chased at any distance; in this method only the player's death
    // ends it. The attack begins in this same frame.
    if (playerDist < kNotice && !hero.die)
      EnemyState = EnemyStates::AttackPlayer;
    else
      return;
  }
  agent.SetDestination(hero.object.Position());
  if (playerDist < kStrikeReach) {
    speed = stopSpeed;
    if (!hitPlayer) StrikeRoutine();
  } else {
    speed = runSpeed;
  }
  if (hero.die) {
    // It walks off at once toward a fresh point, and PatrolPace draws its pace anew some seconds
    // later.
    EnemyState = EnemyStates::Idle;
    agent.SetDestination(Area()[randCount]);
    speed = walkSpeed;
    NewPatrolPoint();
  }
}

void MitcherEnemy::FixedUpdate(float dt) {
  if (die) return;
  const engine::Vec3 want = agent.DesiredVelocity();
  engine::Vec3 flat{want.x, 0, want.z};
  // Within twice the strike's reach it faces the player, not the way that its path runs.
  if (EnemyState == EnemyStates::AttackPlayer && manager && manager->mitcherPlayer &&
      playerDist < kStrikeReach * 2)
    flat = manager->mitcherPlayer->object.Position() - object.Position();
  // Again, because the player may stand higher or lower, and the model must not tilt.
  flat.y = 0;
  // A squared length, so this means 0.01; anything shorter gives no usable direction.
  if (glm::dot(flat, flat) > 1e-4f) {
    const engine::Quat facing = engine::LookRotation(flat);
    model.SetRotation(engine::RotateTowards(model.Rotation(), facing, agent.turnSpeed * dt));
  }
  // While it is knocked back its velocity is left alone, or the line at the end would wipe out the
  // push in the next step.
  if (knocked > 0) {
    knocked -= dt;
    return;
  }
  const engine::Vec3 velocity = body.Velocity();
  // The vertical speed is the body's own, so that it still falls.
  body.SetVelocity({want.x, velocity.y, want.z});
}

void MitcherEnemy::NewPatrolPoint() {
  const auto& area = Area();
  // Draws until the index differs, which would never end with a single point; ReadArea therefore
  // insists on two. The wait that follows is 5 to 9 whole seconds.
  int next = randCount;
  while (next == randCount) next = engine::RandomInt(0, static_cast<int>(area.size()));
  randCount = next;
  agent.SetDestination(area[randCount]);
  patrolPace =
      CallAfter(static_cast<float>(engine::RandomInt(kWaitFrom, kWaitBelow)), &MitcherEnemy::PatrolPace);
}

void MitcherEnemy::StrikeRoutine() {
  hitPlayer = true;
  if (manager && manager->mitcherPlayer) {
    // Turns to the player at once, where FixedUpdate would turn it bit by bit.
    engine::Vec3 toward = manager->mitcherPlayer->object.Position() - object.Position();
    toward.y = 0;
    if (glm::dot(toward, toward) > 1e-4f) model.SetRotation(engine::LookRotation(toward));
  }
  // One of four strikes, 0 to 3, set before the trigger so that the animator has the number when
  // it starts.
  animator.SetFloat("damageValue", static_cast<float>(engine::RandomInt(0, kStrikes)));
  animator.SetTrigger("damage");
  strikeLands = CallAfter(kBlowLands, &MitcherEnemy::StrikeLands);
}

void MitcherEnemy::StrikeLands() {
  // Checked as the blow lands, not as it starts, so a player who has stepped out of the strike's
  // trigger by then is not hurt.
  if (mitcherEnemyHead.isTargetPlayer && manager && manager->mitcherPlayer && !die)
    manager->mitcherPlayer->HitMitcher(damage);
  // Runs after a miss as well; without it `hitPlayer` would stay set and the enemy would not
  // strike again.
  strikeOver = CallAfter(engine::RandomFloat(kRestFrom, kRestTo), &MitcherEnemy::StrikeOver);
}

void MitcherEnemy::StrikeOver() {
  hitPlayer = false;
  animator.ResetTrigger("damage");
}

void MitcherEnemy::HitEnemy(int blow) {
  if (die) return;
  enemyHealth -= static_cast<float>(blow);
  sparks.Play();
  if (enemyHealth <= 0) {
    enemyHealth = 0;
    die = true;
    animator.SetTrigger("dead");
    agent.SetEnabled(false);
    body.SetKinematic(true);
    collider.SetEnabled(false);
    healthCanvas.SetActive(false);
    // With the blow cancelled StrikeOver is not scheduled either, so `hitPlayer` may stay set
    // until ResetEnemy clears it.
    strikeLands.Cancel();
  } else {
    animator.SetTrigger("hitted");
    if (isBacktoHit) {
      body.AddForce(-model.Forward() * (engine::Time::Instance->Delta() * kKnockPush * swordhitbackvalue));
      // Keeps FixedUpdate from overwriting the push for this long.
      knocked = kKnockSeconds;
    }
  }
  if (manager && manager->theMitcher) manager->theMitcher->EnemyHitSfx();
}

void MitcherEnemy::ResetEnemy() {
  enemyHealth = kFullHealth;
  die = false;
  hitPlayer = false;
  knocked = 0;
  // Timers from before the reset must not fire after it: an old StrikeOver, say, could end a new
  // strike early.
  patrolPace.Cancel();
  strikeLands.Cancel();
  strikeOver.Cancel();
  animator.SetTrigger("reset");
  agent.SetEnabled(true);
  body.SetKinematic(false);
  collider.SetEnabled(true);
  healthCanvas.SetActive(true);
  object.SetPosition(startPos);
  body.SetVelocity({});
  // The agent does not move the object, nor the object the agent here, so each is put back by
  // itself, after the agent is enabled again.
  agent.Warp(startPos);
  // Must come before EnemyStart, which returns at once in any other state.
  EnemyState = EnemyStates::Idle;
  EnemyStart();
}

void MitcherEnemyHead::OnTriggerEnter(engine::Object& other) {
  // Holds between entering and leaving, for StrikeLands to read when the blow falls.
  if (other.tag == "Player") isTargetPlayer = true;
}

void MitcherEnemyHead::OnTriggerExit(engine::Object& other) {
  if (other.tag == "Player") isTargetPlayer = false;
}

}  // namespace games
