/*
 * Turns the player's controls into the sword hero's moves, blows and falls, and holds the small
 * components that it meets. `Update` reads the keys and moves the body, while a jump is only noted
 * there and pushed off in `FixedUpdate`. Attacks run on two clocks: a timer decides when the next
 * may begin, and clip events open and close the striking volumes. Damage, death and the reset pass
 * through the same flags, so a new state has to be cleared in `ResetPlayer` too. Sounds and the
 * death panel are reached through the manager, and skipped where there is none.
 */
#include "games/themitcher/mitcher_player.h"

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/data/data_node.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/ui/controls/progress.h"
#include "games/themitcher/mitcher_enemy.h"
#include "games/themitcher/the_mitcher.h"

namespace games {
namespace {

/// The hero's capsule: a little wider than its shoulders.
constexpr engine::CharacterController::Shape kHeroShape{.height = 1.8f, .radius = 0.36f};
/// Kinds of slash that the animator chooses from.
constexpr int kSlashes = 6;

}  // namespace

// The names are looked up once here, and `Update` then reads the stored handles.
MitcherPlayer::Keys::Keys(const GameControls& controls)
    : Horizontal(controls.AxisNamed("Horizontal")),
      Vertical(controls.AxisNamed("Vertical")),
      MouseX(controls.AxisNamed("Mouse X")),
      Run(controls.ButtonNamed("Run")),
      Jump(controls.ButtonNamed("Jump")),
      Attack(controls.ButtonNamed("Attack")),
      Kick(controls.ButtonNamed("Kick")),
      Controls(controls.ButtonNamed("Controls")) {}

// `speed` starts as a copy of `walkSpeed`, which works because the header declares `walkSpeed`
// before it.
MitcherPlayer::MitcherPlayer(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      walkSpeed(node.Get<float>("walk-speed")),
      runSpeed(node.Get<float>("run-speed")),
      rightOrLeftSpeed(node.Get<float>("right-or-left-speed")),
      speed(walkSpeed),
      jumpForce(node.Get<float>("jump-force")),
      rotateSpeed(node.Get<float>("rotate-speed")),
      swordTrailerRenderer(Find<engine::Trail>("swordTrailerRenderer")),
      healparticle(Find<engine::ParticleEffect>("healparticle")),
      manager(object.GetAbove<MitcherManager>()),
      body(object.Add<engine::CharacterController>(kHeroShape)),
      animator(object.Require<engine::Animator>()) {
  // The clips decide when a blow can harm, so a clip without these events swings without opening
  // its volume.
  animator.ClipEvent("HitOn").Listen(*this, &MitcherPlayer::HitOn);
  animator.ClipEvent("HitOnKick").Listen(*this, &MitcherPlayer::HitOnKick);
  animator.ClipEvent("HitOff").Listen(*this, &MitcherPlayer::HitOff);
}

void MitcherPlayer::Start() {
  // `ResetPlayer` brings the hero back to this point, and the volumes start closed so that nothing
  // is struck before a clip opens them.
  startPos = object.Position();
  HitOff();
}

// Without controls the hero counts as not played.
bool MitcherPlayer::IsPlaying() const { return controls && controls->IsPlaying(); }

void MitcherPlayer::Update(float dt) {
  if (healthSlider) healthSlider->SetValue(health);
  // The hero falls whether or not anyone plays it.
  upSpeed = isGrounded && !jump ? 0 : upSpeed - kGravity * dt;
  // On the ground the fall speed is held at 0. While `jump` is set gravity goes on even if the
  // ground ray hits, since the ray reaches below the feet and would otherwise halt the hero in the
  // air on its way down.
  if (upSpeed != 0) body.Move(engine::kUp * upSpeed * dt);
  if (!keys) return;
  if (keys->Controls.Down() && controlsInfo) controlsInfo->SetActive(!controlsInfo->IsActive());
  // A dead or paused hero takes no input, but the ground is still checked so that its fall can
  // end.
  if (die || !IsPlaying()) {
    CheckGround();
    return;
  }
  horizontal = keys->Horizontal.Value();
  vertical = keys->Vertical.Value();
  // In the air the animator keeps the last values from the ground.
  if (isGrounded) {
    animator.SetFloat("horizontal", horizontal);
    animator.SetFloat("vertical", vertical);
    animator.SetBool("run", run);
  }
  // This step uses the speed chosen in the frame before, as the new one is picked further down.
  Move(dt);
  if (keys->Run.Up()) run = false;
  // Holding Run is enough to run again once an attack is over, with no new press.
  if (keys->Run.Held() && !attack) run = true;
  if (keys->Jump.Down() && !jump && isGrounded) makejumpevent = true;
  if (keys->Attack.Down() && !attack) StartAttack(false);
  if (keys->Kick.Down() && !attack) StartAttack(true);
  // Only running forward gives the run speed. With speeds of 3, 6 and 2, running backward goes at
  // 3, walking backward at 2, and any move during an attack at 2.
  if (run)
    speed = attack ? rightOrLeftSpeed : vertical > 0 ? runSpeed : walkSpeed;
  else
    speed = vertical < 0 || attack ? rightOrLeftSpeed : walkSpeed;
  if (attack) run = false;
  CheckGround();
  // The look pad turns the hero, and the camera with it.
  const float turn = keys->MouseX.Value() * rotateSpeed * dt;
  if (turn != 0) {
    object.Turn({0, turn, 0});
    if (myCam) myCam->Turn({0, turn, 0});
  }
}

// The directions are flattened so that a tilt cannot lift the hero or press it down. Sideways
// steps go at `rightOrLeftSpeed` whatever the pace.
void MitcherPlayer::Move(float dt) {
  engine::Vec3 forward = object.Forward(), right = object.Right();
  forward.y = right.y = 0;
  const engine::Vec3 step = forward * (dt * vertical * speed) + right * (dt * horizontal * rightOrLeftSpeed);
  if (step != engine::Vec3(0)) body.Move(step);
}

void MitcherPlayer::CheckGround() {
  const engine::Ray down{leg.Position(), -engine::kUp};
  // Just after a jump the ray still reaches the ground, so a rising hero is not counted as
  // grounded.
  const bool grounded = engine::Physics::Of(object).Raycast(down, kGroundRay).has_value() && upSpeed <= 0;
  // Fires on the change from air to ground only, not in each grounded frame.
  if (grounded && !isGrounded) animator.SetTrigger("land");
  isGrounded = grounded;
}

void MitcherPlayer::FixedUpdate(float dt) {
  // Taking the flag as it is read gives one jump for one press, however many steps a frame holds.
  if (!std::exchange(makejumpevent, false)) return;
  jump = true;
  jumpOver = CallAfter(kJumpSeconds, &MitcherPlayer::jumpclosed);
  // With a jump force of 1.6 and a step of 0.02 s this adds 1.6 x 0.02 x 10000 / 70, about 4.6
  // metres a second. The push scales with the step, so another step length changes the height of
  // the jump.
  upSpeed += jumpForce * dt * kJumpPush / kMass;
  isGrounded = false;
  animator.SetTrigger("jump");
  // A landing still waiting in the animator would break into the jump.
  animator.ResetTrigger("land");
}

// A hero still in the air at this point gets its "land" from `CheckGround` when it touches down.
void MitcherPlayer::jumpclosed() {
  jump = false;
  if (isGrounded) animator.SetTrigger("land");
}

void MitcherPlayer::StartAttack(bool kick) {
  attack = true;
  speed = rightOrLeftSpeed;
  if (kick) {
    animator.SetTrigger("kick");
  } else {
    // The upper bound is left out, so the draw is 0 to 5.
    animator.SetInt("attackNumber", engine::RandomInt(0, kSlashes));
    animator.SetTrigger("attack");
  }
  attackOver = CallAfter(kAttackSeconds, &MitcherPlayer::AttackOver);
}

void MitcherPlayer::AttackOver() {
  attack = false;
  // A trigger that the animator has not used by now would start a late blow.
  animator.ResetTrigger("attack");
  animator.ResetTrigger("kick");
  swordTrailerRenderer.SetEmitting(false);
}

void MitcherPlayer::HitOn() {
  sword1Collider.SetActive(true);
  swordTrailerRenderer.SetEmitting(true);
  if (manager && manager->theMitcher) manager->theMitcher->MitcherSwordSwooshSfx();
}

void MitcherPlayer::HitOnKick() {
  kickCollider.SetActive(true);
  if (manager && manager->theMitcher) manager->theMitcher->MitcherSwordSwooshSfx();
}

void MitcherPlayer::HitOff() {
  sword1Collider.SetActive(false);
  kickCollider.SetActive(false);
}

void MitcherPlayer::HitMitcher(float damage) {
  // Blows after death are ignored, so the death clip and panel come once for each death.
  if (die) return;
  if (manager && manager->theMitcher) manager->theMitcher->MitcherGetHitSfx();
  health -= damage;
  // With blows of 12, the eighth leaves 4 and the ninth kills at -8.
  if (health <= 0) {
    die = true;
    animator.SetTrigger("die");
    // Death can come in mid-swing, and an open volume would go on striking.
    HitOff();
    if (manager && manager->theMitcher) manager->theMitcher->ShowDeath();
  } else {
    animator.SetTrigger("hit");
  }
}

void MitcherPlayer::Drink() {
  health = kFullHealth;
  healparticle.Play();
}

void MitcherPlayer::ResetPlayer() {
  health = kFullHealth;
  die = false;
  attack = false;
  jump = false;
  run = false;
  makejumpevent = false;
  upSpeed = 0;
  // A timer left from before the reset would end a new attack or jump too early.
  attackOver.Cancel();
  jumpOver.Cancel();
  HitOff();
  swordTrailerRenderer.SetEmitting(false);
  animator.SetTrigger("reset");
  object.SetPosition(startPos);
}

Sword::Sword(engine::Object& object, const engine::DataNode& node)
    : Component(object), swordDamageValue(node.Get<int>("damage")) {}

// This answers the entry alone, so an enemy that stays inside the volume is not struck again by
// this call.
void Sword::OnTriggerEnter(engine::Object& other) {
  if (other.tag != "Enemy") return;
  if (MitcherEnemy* enemy = other.Get<MitcherEnemy>()) enemy->HitEnemy(swordDamageValue);
}

void MitcherPotion::OnTriggerEnter(engine::Object& other) {
  if (other.tag != "Player") return;
  MitcherPlayer* hero = other.Get<MitcherPlayer>();
  if (!hero) return;
  hero->Drink();
  if (auto* manager = object.GetAbove<MitcherManager>(); manager && manager->theMitcher)
    manager->theMitcher->MitcherPotionSfx();
  // The potion is switched off rather than destroyed, since the manager keeps it and switches it
  // on again at a reset.
  object.SetActive(false);
}

void FollowMitcher::LateUpdate(float dt) {
  const engine::Vec3 goal = followMitcher.Position() + offSet;
  const engine::Vec3 way = goal - object.Position();
  const float length = glm::length(way);
  const float most = followSpeed * dt;
  // Snapping to a near goal avoids overshoot, and also a division by zero when already there. At
  // speed 5 and 0.02 s the limit is 0.1, so a goal 0.4 away is approached by a quarter of the way.
  object.SetPosition(length <= most ? goal : object.Position() + way * (most / length));
}

MitcherLookPlayer::MitcherLookPlayer(engine::Object& object)
    : Component(object), manager(object.GetAbove<MitcherManager>()) {}

void MitcherLookPlayer::LateUpdate(float) {
  if (!manager || !manager->mitcherPlayer) return;
  engine::Vec3 toward = manager->mitcherPlayer->object.Position() - object.Position();
  toward.y = 0;
  // Within about a centimetre there is no usable direction, so the old rotation stays.
  if (glm::dot(toward, toward) > 1e-4f) object.SetRotation(engine::LookRotation(toward));
}

}  // namespace games
