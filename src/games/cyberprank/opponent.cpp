#include "games/cyberprank/opponent.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/data/data_node.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "games/cyberprank/arena_character.h"
#include "games/cyberprank/cyberpunk_game.h"
#include "games/cyberprank/fighter.h"

namespace games {
namespace {

/// How much farther than its stopping distance the fighter may step before it runs after it again.
constexpr float kChaseSlack = 0.4f;
/// An agent comes to a stop a little beyond its stopping distance, as it slows down.
constexpr float kStopSlack = 0.2f;

float FlatDistance(engine::Vec3 from, engine::Vec3 to) {
  return glm::length(engine::Vec2(to.x - from.x, to.z - from.z));
}

}  // namespace

ArenaOpponent::ArenaOpponent(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      animator(object.Require<engine::Animator>()),
      aiSpeed(node.Get<float>("ai-speed")),
      aiCollider(object.Require<engine::Collider>()),
      aiStartPos{object.LocalPosition(), object.LocalRotation()},
      agent(object.Require<engine::NavAgent>()),
      character(object.Require<ArenaCharacter>()),
      sounds(object.Add<engine::AudioSource>()) {
  sounds.group = "computer";
  // The motor turns it; the agent only carries it.
  agent.updateRotation = false;
  agent.updatePosition = true;
  agent.speed = aiSpeed;
}

void ArenaOpponent::Start() { cyberpunkGame = object.GetAbove<CyberpunkGame>(); }

void ArenaOpponent::AiReset() {
  dead = false;
  tryhit = false;
  agent.speed = aiSpeed;
  animator.SetTrigger("reset");
  aiCollider.SetEnabled(true);
  closeSwordCollider();
  health = kFull;
  object.SetLocalPose(aiStartPos);
  agent.Warp(object.Position());
  if (const engine::Object* chased = target.Get()) agent.SetDestination(chased->Position());
}

void ArenaOpponent::closeSwordCollider() {
  if (character.swordBoxCollider) character.swordBoxCollider->SetStriking(false);
}

void ArenaOpponent::tryhitopener() { tryhit = false; }

void ArenaOpponent::Update(float dt) {
  const engine::Object* chased = target.Get();
  // A stopped agent that is sent on again walks on, so it is sent only while it is well short of the fighter.
  const float straight = chased ? FlatDistance(object.Position(), chased->Position()) : 0;
  if (chased && straight > agent.stoppingDistance + kChaseSlack) agent.SetDestination(chased->Position());
  if (health < 1 || dead) {
    agent.speed = 0;
    character.Move({}, false, false, dt);
    if (!dead) Die();
    return;
  }
  // Along the way, and never less than straight across: a way not yet found reads as none.
  const float distance = std::max(agent.RemainingDistance(), straight);
  if (!chased || distance > agent.stoppingDistance + kStopSlack) {
    character.Move(agent.DesiredVelocity(), false, false, dt);
    return;
  }
  // Near enough: it stands, faces the fighter, and strikes.
  const engine::Vec3 toward = chased->Position() - object.Position();
  const engine::Vec3 facing = glm::inverse(object.Rotation()) * engine::Vec3(toward.x, 0, toward.z);
  character.Move({}, false, false, dt);
  if (glm::length(facing) > 0.01f)
    object.Turn({0, glm::degrees(std::atan2(facing.x, facing.z)) * std::min(1.0f, dt * 8), 0});
  if (!tryhit && ai && health >= 1) Strike();
}

void ArenaOpponent::Strike() {
  tryhit = true;
  animator.SetTrigger("hit");
  if (character.swordBoxCollider) character.swordBoxCollider->SetStriking(true);
  CallAfter(kSwordSeconds, &ArenaOpponent::closeSwordCollider);
  CallAfter(kStrikeSeconds, &ArenaOpponent::tryhitopener);
}

void ArenaOpponent::Die() {
  dead = true;
  animator.SetTrigger("dead");
  aiCollider.SetEnabled(false);
  sounds.PlayOneShot(engine::Sound("cyberprankFall"), 0.9f);
  if (cyberpunkGame) cyberpunkGame->GoNextWave();
}

}  // namespace games
