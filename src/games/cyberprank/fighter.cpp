/*
 * Turns the player's input into moves for the motor, shows health and energy on the bars, and lets
 * swords take health from what they touch. Update catches a jump and the next FixedUpdate uses it,
 * with a move built from the stick and the camera. Once health is below 1, that step starts the
 * fall instead, and 4 seconds later the whole arena is reset, which comes back here through
 * ResetPlayer.
 */
#include "games/cyberprank/fighter.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/data/data_node.h"
#include "engine/physics/body.h"
#include "engine/ui/controls/progress.h"
#include "games/cyberprank/arena_character.h"
#include "games/cyberprank/cyberpunk_game.h"
#include "games/cyberprank/opponent.h"

namespace games {

Cp_Player::Cp_Player(engine::Object& object) : Component(object) {}

void Cp_Player::Start() { cyberpunkGame = object.GetAbove<CyberpunkGame>(); }

void Cp_Player::Update(float) {
  if (healthSlider) healthSlider->SetValue(health);
  if (energySlider) energySlider->SetValue(energy);
}

ArenaPlayerInput::ArenaPlayerInput(engine::Object& object)
    : Component(object),
      player(object.Require<Cp_Player>()),
      animator(object.Require<engine::Animator>()),
      startPos{object.LocalPosition(), object.LocalRotation()},
      character(object.Require<ArenaCharacter>()),
      body(object.Require<engine::Body>()),
      sounds(object.Add<engine::AudioSource>()) {
  sounds.group = "computer";
}

void ArenaPlayerInput::ResetPlayer() {
  dead = false;
  jump = false;
  animator.SetTrigger("reset");
  player.health = Cp_Player::kFull;
  player.energy = Cp_Player::kFull;
  object.SetLocalPose(startPos);
  // Without this, the speed from the last fight would carry the fighter off its spawn point.
  body.SetVelocity({});
  body.SetAngularVelocity({});
}

void ArenaPlayerInput::resetgame() {
  if (CyberpunkGame* game = object.GetAbove<CyberpunkGame>()) game->ResetGame();
}

void ArenaPlayerInput::Update(float) {
  const CyberpunkGame* game = character.cyberpunkGame;
  // A press is kept until a fixed step takes it, as several frames may pass between two steps.
  if (!jump && player.health >= 1 && game && game->keys) jump = game->keys->Jump.Down();
}

void ArenaPlayerInput::FixedUpdate(float dt) {
  const CyberpunkGame* game = character.cyberpunkGame;
  const CyberpunkGame::Keys* keys = game && game->keys ? &*game->keys : nullptr;
  const float h = keys ? keys->Horizontal.Value() : 0;
  const float v = keys ? keys->Vertical.Value() : 0;
  const bool crouch = keys && keys->Crouch.Held();

  engine::Vec3 move;
  if (camera) {
    const engine::Vec3 forward = camera->Forward() * engine::Vec3(1, 0, 1);
    // Flattened and brought back to length 1, so that a camera that looks down does not slow the
    // run. One that looks straight down leaves nothing to normalize, and the world's forward
    // stands in.
    const engine::Vec3 ahead = glm::length(forward) > 1e-4f ? glm::normalize(forward) : engine::kForward;
    move = v * ahead + h * camera->Right();
  } else {
    move = v * engine::kForward + h * engine::kRight;
  }
  if (!keys || !keys->Run.Held()) move *= 0.5f;

  if (player.health >= 1) {
    character.Move(move, crouch, jump, dt);
  } else {
    // The motor still gets its step, with an empty move; dead makes the fall and its timer come
    // once.
    character.Move({}, false, false, dt);
    if (!dead) {
      dead = true;
      animator.SetTrigger("dead");
      sounds.PlayOneShot(engine::Sound("cyberprankFall"), 0.9f);
      CallAfter(kResetSeconds, &ArenaPlayerInput::resetgame);
    }
  }
  jump = false;
}

cp_Sword::cp_Sword(engine::Object& object, const engine::DataNode& node)
    : Component(object), damage(node.Get<float>("damage")), ai(node.Get("ai", false)) {}

void cp_Sword::SetStriking(bool value) {
  // Only the change from resting to striking hits what is already inside. A second call with true
  // strikes nothing.
  if (std::exchange(striking, value) || !value) return;
  for (const auto& inside : within) {
    if (engine::Object* other = inside.Get()) Strike(*other);
  }
}

void cp_Sword::OnTriggerEnter(engine::Object& other) {
  for (auto& inside : within) {
    if (inside.Get()) continue;
    inside = &other;
    break;
  }
  if (striking) Strike(other);
}

void cp_Sword::OnTriggerExit(engine::Object& other) {
  for (auto& inside : within) {
    if (inside.Get() == &other) inside = {};
  }
}

void cp_Sword::Strike(engine::Object& other) const {
  float* health = nullptr;
  if (ArenaOpponent* opponent = other.Get<ArenaOpponent>(); opponent && !ai && other.tag == "cpenemy") {
    health = &opponent->health;
  } else if (Cp_Player* fighter = other.Get<Cp_Player>(); fighter && ai && other.tag == "cpplayer") {
    health = &fighter->health;
  }
  if (!health) return;
  // At 25 a blow, a fighter with 100 flinches at 75, 50 and 25, but not at 0, where the fall takes
  // over.
  const bool wasStanding = *health >= 1;
  *health -= damage;
  // A blow that does not fell it makes it flinch.
  if (auto* animator = other.Get<engine::Animator>(); animator && wasStanding && *health >= 1)
    animator->SetTrigger("hurt");
  if (auto* sounds = other.Get<engine::AudioSource>()) sounds->PlayOneShot(engine::Sound("cyberprankHit"), 1);
}

}  // namespace games
