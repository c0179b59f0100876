/*
 * Runs one bot through a round: `SetBot` arms it and sends it walking, and `Update` then moves it
 * between patrol points, looks for enemies and starts its shots. `speed` doubles as its state,
 * since walking, running and standing are told apart by comparing it with the three tuned speeds.
 * Whatever happens later, such as a shot or the next walk, is a countdown that `Timers` runs. Hits
 * come in through `Hitted` and `HittedByBot`, which share `TakeHit` and `Die`; `MakeWhole` undoes
 * a death at the next `SetBot`.
 */
#include "games/countarstrika/counter_ai.h"

#include <algorithm>
#include <cmath>

#include "computer/gambling/tournaments.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/data/data_files.h"
#include "engine/data/data_node.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "games/countarstrika/countar_strika.h"
#include "games/countarstrika/counter_manager.h"
#include "games/countarstrika/cs_player.h"
#include "games/countarstrika/weapon.h"

namespace games {
namespace {

/// How a soldier falls: as the town's people do, limb by limb.
const std::vector<engine::Ragdoll::Limb>& SoldierLimbs() {
  // Read from the file on the first call only; all bots then share this one list.
  static const std::vector<engine::Ragdoll::Limb> limbs =
      engine::Ragdoll::ReadLimbs(engine::LoadData("tuning/people.xml").Child("ragdoll"));
  return limbs;
}

/// The share of a second over which a killing shot pushes the body, as one step of physics would.
constexpr float kPushStep = 0.02f;
constexpr float kArrived = 0.5f;
constexpr float kHitVolume = 0.3f;

/// The first 10 seconds of a round, in which nobody stops at a patrol point.
bool IsRoundOpening(const CsPlayerMovement& player) {
  return player.roundMinute >= 2 && player.roundSecond >= 50;
}

}  // namespace

// A tournament is tested first and leaves the rank out of account. Otherwise a higher rank brings
// stronger bots. At rank 4, for example, `r` = 0.95 gives `Low`, 0.75 gives `Mid`, 0.5 gives `Pro`
// and 0.2 gives `Ultimate`.
BotLevel LevelFor(float rank, bool tournament, float r, int n, BotLevel current) {
  using enum BotLevel;
  if (tournament) {
    if (n >= 70) return Ultimate;
    if (n < 30) return r > 0.55f ? Low : Mid;
    return r > 0.5f ? Pro : Mid;
  }
  if (rank <= 0) return r > 0.55f ? Low : Mid;
  if (rank >= 8) {
    if (r > 0.9f) return Low;
    if (r >= 0.8f) return Mid;
    return r >= 0.7f ? Pro : Ultimate;
  }
  if (rank != std::floor(rank)) return current;
  // Only 1 to 7 can get here, and 1 returns on the next line, so the tables are read at 2 to 7 and
  // their first two entries just fill the places.
  const int whole = static_cast<int>(rank);
  if (whole == 1) return r > 0.75f ? Low : Mid;
  // From rank 2 on: the least for a `Mid` and for a `Pro`.
  constexpr float kMidFrom[] = {0, 0, 0.5f, 0.6f, 0.7f, 0.8f, 0.8f, 0.8f};
  constexpr float kProFrom[] = {0, 0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
  if (r > 0.9f) return Low;
  if (r >= kMidFrom[whole]) return Mid;
  return r >= kProFrom[whole] ? Pro : Ultimate;
}

LevelValues ValuesOf(BotLevel level) {
  switch (level) {
    case BotLevel::Low:
      return {25, 1.5f, 0, 20};
    case BotLevel::Mid:
      return {35, 1, 0, 50};
    case BotLevel::Pro:
      return {45, 0.5f, 20, 80};
    case BotLevel::Ultimate:
      // With 100 included and 101 excluded, the armour's draw is always 100.
      return {60, 0.2f, 100, 101};
  }
  return {25, 1.5f, 0, 20};
}

CounterAi::CounterAi(engine::Object& object, bool terrorist, std::vector<engine::Pose> walkPositions,
                     const BotTuning& tuning, std::vector<Weapon*> weapons, CounterManager& manager,
                     CsPlayerMovement& csPlayer)
    : Component(object),
      ct(!terrorist),
      t(terrorist),
      walkPositions(std::move(walkPositions)),
      myAgent(object.Require<engine::NavAgent>()),
      walkSpeed(tuning.walkSpeed),
      runSpeed(tuning.runSpeed),
      stopSpeed(tuning.stopSpeed),
      speed(tuning.walkSpeed),
      anim(object.Find("Figure").Require<engine::Animator>()),
      angle(tuning.angle),
      weapons(std::move(weapons)),
      outline(object.Find("Figure").Add<engine::Outline>()),
      manager(manager),
      csPlayer(csPlayer),
      ragdoll(object.Find("Figure").Add<engine::Ragdoll>(SoldierLimbs())),
      m_collider(object.Require<engine::Collider>()) {
  // `this->` matters here: the parameter of the same name has been moved from and no longer holds
  // the points.
  if (this->walkPositions.size() < 2) {
    throw engine::DataError(object.name + " needs two patrol points or more to walk between");
  }
  if (this->weapons.empty()) throw engine::DataError(object.name + " has no weapon to carry");
  // `Update` reads standing still from `speed == stopSpeed`, so a walk or run at that speed would
  // be taken for a stop.
  if (walkSpeed <= stopSpeed || runSpeed <= stopSpeed) {
    throw engine::DataError("a bot's walk and run speeds must be above its stop speed");
  }
  outline.color = terrorist ? engine::Color(1, 0.45f, 0.2f, 1) : engine::Color(0.3f, 0.7f, 1, 1);
  for (Weapon* weapon : this->weapons) weapon->object.SetActive(false);
}

void CounterAi::OnCreate() {
  // The limbs wait in the figure, without bodies, until a fall; the capsule stands for the whole soldier.
  MakeWhole();
}

void CounterAi::OnShow() {
  if (!manager.botNames.empty()) aiName = engine::RandomPick(manager.botNames);
}

// Must run before the bot's first `Update`, which uses `currentWeapon` without a test.
void CounterAi::SetBot() {
  const float r = engine::RandomValue();
  const CountarStrika* window = manager.counterStrika;
  const bool tournament = window && window->tournamentJoin && window->tournamentisStart;
  const int n = tournament ? engine::RandomInt(0, 100) : 0;
  // The present level goes in as well, because a rank between whole numbers keeps it.
  botLevel = LevelFor(computer::kCsRank.Get(), tournament, r, n, botLevel);

  // All are hidden first, or last round's weapon would stay in the hand beside the new one.
  for (Weapon* weapon : weapons) weapon->object.SetActive(false);
  currentWeapon = engine::RandomPick(weapons);
  currentWeapon->object.SetActive(true);

  const LevelValues values = ValuesOf(botLevel);
  distanceLimit = values.distanceLimit;
  fireDelay = values.fireDelay;
  health = 100;
  armor = static_cast<float>(engine::RandomInt(values.armorFrom, values.armorBelow));

  aiDie = false;
  // Comes before the destination is set, because a death has switched the agent off.
  MakeWhole();
  _randCount = engine::RandomInt(0, static_cast<int>(walkPositions.size()));
  myAgent.SetDestination(walkPositions[_randCount].position);
  speed = walkSpeed;
  // The bot walks for the first second, and then a draw in `Timers` picks walking or running.
  setSpeedIn = 1;
  // Drops a wait left over from the last round, which would otherwise change the new destination.
  newWalkingPointIn = 0;
}

void CounterAi::MakeWhole() {
  anim.SetEnabled(true);
  ragdoll.GetUp();
  m_collider.SetEnabled(true);
  myAgent.SetEnabled(true);
}

void CounterAi::Timers(float dt) {
  // A timer at 0 or below is off. A running one reports true once, on the frame that takes it to 0
  // or past it: 0.01 left with a `dt` of 0.016 becomes -0.006, which is due now and off from the
  // next frame on.
  const auto due = [dt](float& left) { return left > 0 && (left -= dt) <= 0; };
  if (due(setSpeedIn) && !aiDie) speed = engine::RandomValue() > 0.5f ? walkSpeed : runSpeed;
  if (due(newWalkingPointIn)) NewWalkingPoint();
  if (due(firePlayerIn)) FirePlayer();
  if (due(fireBotIn)) FireBot();
  if (due(killFlagIn)) manager.killComfirimed = false;
}

void CounterAi::Update(float dt) {
  lastDt = dt;
  // Runs ahead of the test for death, since `killFlagIn` is started by the dying bot and has to
  // run out on it.
  Timers(dt);
  if (aiDie) return;
  // A speed chosen further down reaches the agent on the next frame.
  myAgent.speed = speed;
  // A destination that the ground was not ready for is asked again.
  if (!myAgent.Destination()) myAgent.SetDestination(walkPositions[_randCount].position);

  // The test of `speed` lets an arrival count once; without it the wait would be drawn anew on
  // every frame at the point.
  if (!IsRoundOpening(csPlayer) && myAgent.Destination() && myAgent.RemainingDistance() <= kArrived &&
      speed != stopSpeed) {
    speed = stopSpeed;
    object.SetRotation(walkPositions[_randCount].rotation);
    // Waits 2 to 9 whole seconds, as the upper bound is not drawn.
    newWalkingPointIn = static_cast<float>(engine::RandomInt(2, 10));
  }

  if (speed == walkSpeed) {
    anim.SetBool("walk", true);
    anim.SetBool("run", false);
  } else if (speed == runSpeed) {
    anim.SetBool("walk", false);
    anim.SetBool("run", true);
  } else if (speed == stopSpeed) {
    anim.SetBool("walk", false);
    anim.SetBool("run", false);
  }

  seePlayer = isSeePlayer();
  seeBot = isSeeBot();
  distance = glm::distance(object.Position(), csPlayer.object.Position());
  currentWeapon->muzzleFlash.SetActive(anim.GetBool("fire"));

  // Another bot goes before the player when both are in sight.
  if (seeBot || seePlayer) {
    speed = stopSpeed;
    anim.SetBool("fire", true);
    FaceTowards(seeBot ? CurrentBotenemy->object.Position() : csPlayer.object.Position());
    // `fireBot` stays false until `FireBot` has run, so only one shot is pending at a time and
    // shots are at least `fireDelay` apart. `firePlayer` works the same way.
    if (seeBot && fireBot) {
      fireBot = false;
      fireBotIn = fireDelay;
    } else if (!seeBot && firePlayer) {
      firePlayer = false;
      firePlayerIn = fireDelay;
    }
  } else if (speed == stopSpeed && anim.GetBool("fire")) {
    // The "fire" bool tells a bot that has just lost its enemy from one that is waiting at a
    // patrol point; the latter keeps its wait.
    anim.SetBool("fire", false);
    NewWalkingPoint();
  }
}

bool CounterAi::isSeePlayer() {
  const engine::Vec3 target = csPlayer.object.Position() + csPlayer.controller.Center();
  const std::optional<engine::Hit> hit =
      engine::Physics::Of(object).Linecast(botHead.Position(), target, engine::LayerMask::All());
  if (!hit || csPlayer.health <= 0 || hit->tag != "CsPlayer") return false;
  engine::Vec3 toPlayer = csPlayer.object.Position() - object.Position();
  // The clamp keeps rounding from pushing the cosine past 1, where `acos` gives no number. A
  // player on the very same spot has no direction to normalize and counts as straight ahead.
  currentAngle = glm::length(toPlayer) > 1e-4f
                     ? glm::degrees(std::acos(
                           std::clamp(glm::dot(glm::normalize(toPlayer), object.Forward()), -1.0f, 1.0f)))
                     : 0;
  // A player on neither side has `isT` false and would pass for a terrorist's enemy, hence the
  // last test.
  return currentAngle <= angle && distance < distanceLimit && csPlayer.isT != t &&
         (csPlayer.isT || csPlayer.isCt);
}

// Takes the first enemy in the order of `enemies`, not the nearest, and leaves it in
// `CurrentBotenemy` for `FaceTowards` and `FireBot`. `distanceLimit` plays no part here.
bool CounterAi::isSeeBot() {
  engine::Physics& physics = engine::Physics::Of(object);
  for (CounterAi* enemy : enemies) {
    if (!enemy || !enemy->object.IsActive() || enemy->health < 1 || enemy->t == t) continue;
    const std::optional<engine::Hit> hit = physics.Linecast(botHead.Position(), enemy->botHead.Position());
    if (!hit || hit->tag != "CsEnemy") continue;
    const engine::Vec3 toEnemy = enemy->object.Position() - object.Position();
    const float toAngle = glm::length(toEnemy) > 1e-4f
                              ? glm::degrees(std::acos(std::clamp(
                                    glm::dot(glm::normalize(toEnemy), object.Forward()), -1.0f, 1.0f)))
                              : 0;
    if (toAngle > angle) continue;
    CurrentBotenemy = enemy;
    return true;
  }
  return false;
}

void CounterAi::FaceTowards(engine::Vec3 point) {
  // The height is dropped so that the soldier turns without tilting towards a higher or lower
  // point.
  const engine::Vec3 flat{point.x - object.Position().x, 0, point.z - object.Position().z};
  if (glm::length(flat) > 1e-4f) object.SetRotation(engine::LookRotation(flat));
}

void CounterAi::NewWalkingPoint() {
  if (aiDie) return;
  // With the player dead, the bot runs to where its first living enemy stands now, and keeps its
  // old destination if there is none.
  if (csPlayer.health <= 0) {
    for (CounterAi* enemy : enemies) {
      if (!enemy || enemy->health < 1 || !enemy->object.IsActive()) continue;
      myAgent.SetDestination(enemy->object.Position());
      speed = runSpeed;
      return;
    }
    return;
  }
  // Draws until the point differs from the last one, which ends only because the constructor
  // insists on two points.
  int drawn = _randCount;
  while (drawn == _randCount) drawn = engine::RandomInt(0, static_cast<int>(walkPositions.size()));
  _randCount = drawn;
  myAgent.SetDestination(walkPositions[_randCount].position);
  speed = engine::RandomValue() > 0.55f ? walkSpeed : runSpeed;
}

void CounterAi::FirePlayer() {
  if (health >= 1) {
    csPlayer.HitPlayer(static_cast<int>(botLevel), distance, *this);
    csPlayer.source.PlayOneShot(currentWeapon->fireClip, kHitVolume);
  }
  // Set even if the bot died while the shot was pending, so that it can fire again in the next
  // round.
  firePlayer = true;
}

void CounterAi::FireBot() {
  if (CurrentBotenemy && health >= 1)
    CurrentBotenemy->HittedByBot(static_cast<float>(currentWeapon->damage), *this);
  fireBot = true;
}

void CounterAi::TakeHit(float hitValue) {
  // Each point of armour takes a tenth off the damage, and the fraction is cut: 35 against armour
  // 47 is 35 - 4.7 = 30.3, so 30 is lost. Health starts at 100 and thus stays a whole number,
  // which makes "below 1" and "0 or less" the same test.
  health -= std::trunc(hitValue - armor * 0.1f);
  if (armor >= 1) armor = std::max(armor - static_cast<float>(engine::RandomInt(10, 50)), 0.0f);
}

void CounterAi::Hitted(float hitValue, bool playerHitted) {
  csPlayer.source.PlayOneShot(currentWeapon->fireClip, kHitVolume);
  // A bot that is already dead stops here, so one kill is not paid or announced twice.
  if (health < 1) return;
  TakeHit(hitValue);
  if (playerHitted) FaceTowards(csPlayer.object.Position());
  if (health > 0) return;
  health = armor = 0;
  aiDie = true;
  // A null killer stands for the player in `Die`.
  Die(csPlayer.object.Forward(), nullptr);
  // A bot of the other side pays for its kill.
  if (t != csPlayer.isT) csPlayer.money += kKillReward;
}

void CounterAi::HittedByBot(float hitValue, const CounterAi& shooter) {
  csPlayer.source.PlayOneShot(currentWeapon->fireClip, kHitVolume);
  if (health < 1) return;
  TakeHit(hitValue);
  if (health > 0) return;
  health = armor = 0;
  aiDie = true;
  Die(shooter.object.Forward(), &shooter);
}

void CounterAi::Die(engine::Vec3 direction, const CounterAi* killerAi) {
  anim.SetBool("fire", false);
  anim.SetBool("walk", false);
  anim.SetBool("run", false);
  currentWeapon->muzzleFlash.SetActive(false);
  anim.SetEnabled(false);
  // The agent's velocity is taken before the agent is switched off below, so the body falls on in
  // the direction it was moving. The push grows with the last frame's length: at 1/60 s it is
  // 10000 / 60 * 0.02, about 3.3.
  ragdoll.Fall(myAgent.Velocity(), direction * (kPush * lastDt * kPushStep), botHead.Position());
  speed = stopSpeed;
  m_collider.SetEnabled(false);
  myAgent.SetEnabled(false);
  if (KillerInfoManager* feed = csPlayer.killerInfoManager) {
    if (killerAi) {
      feed->ShowMyInfo(killerAi->aiName, aiName, killerAi->t);
    } else {
      feed->ShowMyInfo("player", aiName, csPlayer.isT);
    }
  }
  // Only the player's kills raise the flag; `Timers` lowers it after `kKillFlagSeconds`.
  if (!killerAi) {
    manager.killComfirimed = true;
    killFlagIn = kKillFlagSeconds;
  }
}

}  // namespace games
