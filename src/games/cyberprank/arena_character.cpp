/*
 * Moves and animates a fighter of the arena, the player's or a computer's, and gives the player
 * its sword swing, its energy pickups and the portal's healing or burning. Move takes a
 * world-space direction and runs in a fixed order: the ground check comes first, as turning,
 * jumping, crouching and the animator depend on what it finds. A character with a free body is
 * driven by velocities; with none, or a kinematic one, it is just turned and animated here. Update
 * handles the swing and the portal for the player alone.
 */
#include "games/cyberprank/arena_character.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/data/data_node.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "games/cyberprank/cyberpunk_game.h"
#include "games/cyberprank/fighter.h"

namespace games {
namespace {

/// How quickly the animator's "Forward" and "Turn" follow the move.
constexpr float kDampSeconds = 0.1f;
/// The ground ray starts this far above the feet.
constexpr float kGroundRayStart = 0.1f;

// Covers the share dt / 0.1 of the gap: at 0.02 seconds a frame, 0 goes to 0.2 and then 0.36 on
// the way to 1. A frame longer than 0.1 lands on the target, not past it.
float Damped(float now, float wanted, float dt) {
  return now + (wanted - now) * std::min(1.0f, dt / kDampSeconds);
}

}  // namespace

ArenaCharacter::ArenaCharacter(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      ai(node.Get("ai", false)),
      animator(object.Require<engine::Animator>()),
      body(object.Get<engine::Body>()),
      capsule(object.Get<engine::Collider>()),
      sounds(object.Add<engine::AudioSource>()) {
  sounds.group = "computer";
  if (engine::Object* sword = object.TryFind("sword")) {
    swordBoxCollider = sword->Get<cp_Sword>();
    if (engine::Object* edge = sword->TryFind("edge")) trail = edge->Get<engine::Trail>();
  }
  if (trail) trail->SetEmitting(false);
  if (capsule) {
    capsuleHeight = capsule->Capsule().height;
    capsuleCenter = capsule->CapsuleCenter();
  }
  if (!ai) player = object.Get<Cp_Player>();
  // The swing's whoosh comes as the blade passes its height, wherever the clip puts that.
  animator.ClipEvent("whoosh").Listen(*this,
                                      [this] { sounds.PlayOneShot(engine::Sound("cyberprankSwing"), 0.8f); });
}

void ArenaCharacter::Start() { cyberpunkGame = object.GetAbove<CyberpunkGame>(); }

void ArenaCharacter::Update(float dt) {
  // The blade leaves its streak only while it cuts, up to the swing's last part.
  if (trail) {
    const bool cutting = animator.ClipName() == "cp-swing" && animator.NormalizedTime() < 0.8f;
    if (cutting != trail->IsEmitting()) trail->SetEmitting(cutting);
  }
  if (ai || !player) return;
  Swing();
  if (enteredPortal) StandInPortal(dt);
}

void ArenaCharacter::Swing() {
  const bool held = cyberpunkGame && cyberpunkGame->keys && cyberpunkGame->keys->Swing.Held();
  // `hit` stands for a swing under way, so a held button starts the next one when sethitfalse has
  // cleared it. Asking for the full kSwingEnergy first keeps the random cost from taking energy
  // below 0.
  if (!held || hit || player->energy < kSwingEnergy || player->health < 1) return;
  animator.SetTrigger("hit");
  hit = true;
  CallAfter(kSwingSeconds, &ArenaCharacter::sethitfalse);
  if (swordBoxCollider) swordBoxCollider->SetStriking(true);
  player->energy -= static_cast<float>(engine::RandomInt(3, static_cast<int>(kSwingEnergy)));
}

void ArenaCharacter::sethitfalse() {
  hit = false;
  if (swordBoxCollider) swordBoxCollider->SetStriking(false);
}

// Heals while waveTime is set and burns otherwise, also when no game was found above. The cap
// trims a healing step that overshoots full.
void ArenaCharacter::StandInPortal(float dt) {
  const bool resting = cyberpunkGame && cyberpunkGame->waveTime;
  if (resting && player->health < Cp_Player::kFull) player->health += kPortalHeal * dt;
  if (!resting && player->health > 0) player->health -= kPortalBurn * dt;
  player->health = std::min(player->health, Cp_Player::kFull);
}

void ArenaCharacter::OnTriggerEnter(engine::Object& other) {
  if (ai || !player) return;
  if (other.tag == "cpportal") enteredPortal = true;
  // The trigger is a child of the pickup, and the parent is what gets hidden; a parent already
  // hidden gives nothing more.
  if (other.tag != "cpenergy" || !other.Parent() || !other.Parent()->IsActive()) return;
  other.Parent()->SetActive(false);
  player->energy = std::min(player->energy + static_cast<float>(engine::RandomInt(20, 40)), Cp_Player::kFull);
  sounds.PlayOneShot(engine::Sound("cyberprankEnergy"), 0.9f);
}

void ArenaCharacter::OnTriggerExit(engine::Object& other) {
  if (other.tag == "cpportal") enteredPortal = false;
}

void ArenaCharacter::Move(engine::Vec3 move, bool crouch, bool jump, float dt) {
  if (glm::length(move) > 1) move = glm::normalize(move);
  CheckGroundStatus();
  engine::Vec3 local = glm::inverse(object.Rotation()) * move;
  local = engine::ProjectOnPlane(local, groundNormal);
  // Zero is straight ahead and about 1.57 is a quarter turn towards local x; such a sideways move
  // has a forwardAmount of 0, so the character turns before it runs.
  turnAmount = std::atan2(local.x, local.z);
  forwardAmount = local.z;
  const float turnSpeed =
      glm::mix(kStationaryTurnSpeed, kMovingTurnSpeed, std::clamp(forwardAmount, 0.0f, 1.0f));
  Turn(turnAmount * turnSpeed, dt);

  if (isGrounded) {
    HandleGroundedMovement(crouch, jump);
  } else {
    HandleAirborneMovement();
  }
  ScaleCapsuleForCrouching(crouch);
  UpdateAnimator(move, dt);

  // What the clips of a root-motion character would carry it by: forward, at the pace of the move.
  if (body && !body->IsKinematic() && isGrounded) {
    const engine::Vec3 run = object.Forward() * (forwardAmount * kRunSpeed * kMoveSpeedMultiplier);
    body->SetVelocity({run.x, body->Velocity().y, run.z});
  }
}

// Radians of the move's angle times degrees a second, as the common motor has it.
void ArenaCharacter::Turn(float degrees, float dt) {
  // A body takes radians a second and physics spreads the turn over time, so dt counts just for
  // the direct turn.
  if (body && !body->IsKinematic()) {
    body->SetAngularVelocity({0, glm::radians(degrees), 0});
  } else {
    object.Turn({0, degrees * dt, 0});
  }
}

void ArenaCharacter::CheckGroundStatus() {
  if (!body || body->IsKinematic()) {
    isGrounded = true;  // its agent keeps it on the ground
    groundNormal = engine::kUp;
    return;
  }
  // On the way up the ray reaches 0.01 below the feet; with the longer reach, the frame after a
  // jump could find the ground again and count as standing.
  const bool rising = body->Velocity().y > 0.01f;
  const float reach = kGroundRayStart + (rising ? 0.01f : kGroundCheckDistance);
  const auto hit = engine::Physics::Of(object).Raycast(
      {object.Position() + engine::kUp * kGroundRayStart, -engine::kUp}, reach);
  isGrounded = hit.has_value();
  groundNormal = hit ? hit->normal : engine::kUp;
}

void ArenaCharacter::HandleGroundedMovement(bool crouch, bool jump) {
  const std::string_view state = animator.State();
  const bool standing = state == "Grounded" || state == "Run";
  if (!jump || crouch || !standing || !body || body->IsKinematic()) return;
  const engine::Vec3 velocity = body->Velocity();
  body->SetVelocity({velocity.x, kJumpPower, velocity.z});
  isGrounded = false;
  sounds.PlayOneShot(engine::Sound("cyberprankJump"), 0.6f);
}

void ArenaCharacter::HandleAirborneMovement() {
  if (!body || body->IsKinematic()) return;
  // Physics already applies gravity once, so the force adds the rest: a multiplier of 2 would add
  // one more.
  body->AddForce(engine::kGravity * ((kGravityMultiplier - 1) * body->Mass()));
}

void ArenaCharacter::ScaleCapsuleForCrouching(bool crouch) {
  if (!capsule || !body || body->IsKinematic()) return;
  if (isGrounded && crouch) {
    if (isCrouching) return;
    // Halving the centre along with the height keeps the feet in place: 1.6 high around 0.8
    // becomes 0.8 around 0.4, both from 0 up.
    capsule->SetCapsule({capsule->Capsule().radius, capsuleHeight / 2}, capsuleCenter / 2.0f);
    isCrouching = true;
  } else if (isCrouching && HasHeadroom()) {
    capsule->SetCapsule({capsule->Capsule().radius, capsuleHeight}, capsuleCenter);
    isCrouching = false;
  }
}

// Standing up waits until nothing is over the crouched head.
bool ArenaCharacter::HasHeadroom() const {
  // Half the capsule's radius, so that walls close at the sides don't count. For a radius of 0.4
  // and a height of 1.6 the sphere's centre goes from 0.2 by 1.4 up to 1.6.
  const float radius = capsule->Capsule().radius * 0.5f;
  const engine::Ray up{object.Position() + engine::kUp * radius, engine::kUp};
  return !engine::Physics::Of(object).SphereCast(up, radius, capsuleHeight - radius).has_value();
}

void ArenaCharacter::UpdateAnimator(engine::Vec3 move, float dt) {
  animator.SetFloat("Forward", Damped(animator.GetFloat("Forward"), forwardAmount, dt));
  animator.SetFloat("Turn", Damped(animator.GetFloat("Turn"), turnAmount, dt));
  animator.SetBool("Crouch", isCrouching);
  animator.SetBool("OnGround", isGrounded);
  if (!isGrounded && body) animator.SetFloat("Jump", body->Velocity().y);
  // Which leg leads as it leaves the ground: the one that is forward in the run's cycle.
  const float cycle = std::fmod(animator.NormalizedTime() + kRunCycleLegOffset, 1.0f);
  const float jumpLeg = (cycle < 0.5f ? 1.0f : -1.0f) * forwardAmount;
  if (isGrounded) animator.SetFloat("JumpLeg", jumpLeg);
  // The run plays at the pace of the move, never so slow that it looks frozen.
  const float pace =
      isGrounded && glm::length(move) > 0 ? kAnimSpeedMultiplier * std::max(forwardAmount * 1.6f, 0.7f) : 1;
  // At a full forward move the run plays at 1.6 times kAnimSpeedMultiplier; a slow 0.3 would give
  // 0.48 and is raised to 0.7.
  animator.SetFloat("Pace", pace);
}

}  // namespace games
