/*
 * Turns the player's input into the survivor's shots and movement, and flies the bullets. Each
 * frame Update chooses and fires guns, then checks whether the game has ended, and only then walks
 * and refreshes the counters. Contacts arrive separately through Touch, which changes health and
 * ammo but leaves the ending to the next Update. Bullets and pick-ups are put away rather than
 * destroyed, so that ReusedTemplate can take them out again.
 */
#include "games/thepastofus/player_script.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/data/data_node.h"
#include "engine/model/models.h"
#include "engine/physics2d/body2d.h"
#include "engine/ui/text.h"
#include "games/game_controls.h"
#include "games/thepastofus/zombie_manager.h"

namespace games {
namespace {

/// The muzzle's flash shows for a moment after each shot.
constexpr float kFlashSeconds = 0.06f;
/// Below this the stick is at rest, and the survivor keeps its facing.
constexpr float kStickRest = 0.2f;

// A missing label returns before `shown` changes, so one that is set later still gets its value.
void Show(engine::Text* text, int value, int& shown) {
  if (!text || value == shown) return;
  shown = value;
  text->SetText(std::to_string(value));
}

}  // namespace

PlayerScript::PlayerScript(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      Weapon1Bullet(node.Text("bullet1")),
      Weapon2Bullet(node.Text("bullet2")),
      manager(object.GetAbove<ZombieManager>()),
      body(object.Require<engine::Body2D>()),
      sounds(object.Add<engine::AudioSource>()),
      footsteps(object.Add<engine::AudioSource>()) {
  // The footsteps have a source of their own because they loop, while shots and pick-ups play
  // once.
  for (engine::AudioSource* source : {&sounds, &footsteps}) source->group = "computer";
  footsteps.sound = engine::Sound("zombieFootsteps");
  footsteps.loop = true;
  footsteps.volume = 0.6f;
}

void PlayerScript::Start() {
  score = 0;
  // Copy searches only the direct children of the parent it is given, so this has to be the same
  // parent that Fire uses. Gun 2 takes two copies a shot, so its six cover three shots in flight.
  for (const ReusedTemplate* bullet : {&Weapon1Bullet, &Weapon2Bullet})
    bullet->Stock(*object.Parent(), kBulletsStocked);
  WeaponSprite2.SetActive(false);
  flash.SetActive(false);
}

// The sound loops, and otherwise only Update and Walk stop it.
void PlayerScript::OnHide() { footsteps.Stop(); }

void PlayerScript::Update(float dt) {
  if (!manager) return;
  // This comes before the check for the end, so a halted game waits for the manager's own
  // replacement. The velocity is cleared because the body still has the one that Walk set last.
  if (manager->IsHalted()) {
    footsteps.Stop();
    body.SetVelocity({});
    return;
  }
  ChooseGuns();
  if ((flashLeft -= dt) <= 0) flash.SetActive(false);
  // Two bites of 50 bring a health of 100 to 0. The manager destroys the copy that holds this
  // survivor, so nothing of the game is touched afterwards.
  if (health <= 0 || numberofasteroids <= 0) {
    manager->GenerateZombieGenerator();
    return;
  }
  Walk(dt);
  ShowCounters();
}

// The keys 1 and 2 each choose their gun alone, and Fire shoots the chosen one.
void PlayerScript::ChooseGuns() {
  if (!manager->keys) return;
  const bool key1 = manager->keys->Gun1.Down();
  const bool key2 = manager->keys->Gun2.Down();
  const bool fire = manager->keys->Fire.Down();
  // Tested before any shot is taken off: the last round gives its shot alone, without the empty
  // click in the same frame.
  if (fire && ammo <= 0) sounds.PlayOneShot(engine::Sound("zombieEmpty"), 0.7f);
  // Each key racks its gun, as it is taken up or once more.
  if (key1) sounds.PlayOneShot(engine::Sound("zombieGun1Ready"), 0.8f);
  if (key2) sounds.PlayOneShot(engine::Sound("zombieGun2Ready"), 0.8f);
  // Each flag is cleared by its own key and set by the other, so pressing the key of the gun in
  // hand changes nothing here. From the start, key 2 leaves playsound true and playsound2 false;
  // key 1 then swaps them.
  if (key1 && playsound) {
    gun1 = true;
    playsound = false;
    playsound2 = true;
  }
  if (gun1 && fire && ammo > 0) {
    --ammo;
    Fire(Weapon1Bullet, shooter);
    sounds.PlayOneShot(engine::Sound("zombieGun1Shot"), 0.9f);
  }
  if (key2 && playsound2) {
    playsound = true;
    playsound2 = false;
    gun1 = false;
  }
  if (key2) gun2 = true;
  if (gun2 && fire && ammo > 0) {
    // One round pays for both barrels, so 50 rounds give up to 100 bullets.
    --ammo;
    Fire(Weapon2Bullet, shooter2);
    Fire(Weapon2Bullet, shooter3);
    sounds.PlayOneShot(engine::Sound("zombieGun2Shot"), 1);
  }
  if (key1) gun2 = false;
  if (key1 || key2) {
    WeaponSprite1.SetActive(gun1);
    WeaponSprite2.SetActive(!gun1);
  }
}

// The position is the muzzle's but the rotation is that of `facing`, and Bullet::OnShow flies
// along the copy's up direction, so this rotation decides the course.
void PlayerScript::Fire(const ReusedTemplate& bullet, engine::Object& muzzle) {
  bullet.Copy(*object.Parent(), {muzzle.Position(), facing.Rotation()});
  flash.SetActive(true);
  flashLeft = kFlashSeconds;
}

// The stick's right is the picture's right, and the survivor turns to face the way it walks.
void PlayerScript::Walk(float dt) {
  engine::Vec2 stick;
  bool running = false;
  if (const auto& keys = manager->keys) {
    stick = {keys->Horizontal.Value(), keys->Vertical.Value()};
    running = keys->Run.Held();
  }
  // A diagonal of (1, 1) is cut to about (0.71, 0.71), so that it is no faster than straight
  // ahead; a lighter tilt keeps its length and walks slower.
  if (glm::length(stick) > 1) stick = glm::normalize(stick);
  const float speed = static_cast<float>(minSpeed + (running ? maxSpeed : 0));
  body.SetVelocity(stick * speed);
  KeepInYard();

  // The velocity is already set, so a tilt below the threshold still moves the survivor, without
  // footsteps or a turn.
  const bool walking = glm::length(stick) > kStickRest;
  if (walking && !footsteps.IsPlaying()) footsteps.Play();
  if (!walking && footsteps.IsPlaying()) footsteps.Stop();
  if (!walking) return;
  const float now = engine::EulerAngles(facing.LocalRotation()).z;
  // Zero degrees faces up and angles grow counterclockwise: stick right (1, 0) gives -90, stick
  // left gives 90.
  const float wanted = glm::degrees(std::atan2(-stick.x, stick.y));
  // Takes the shorter way round: from 170 to -170 the difference of -340 becomes 20.
  const float turn = std::remainder(wanted - now, 360.0f);
  if (std::abs(turn) < 0.01f) return;
  // At 60 frames a second a step is at most 12 degrees, and the clamp ends exactly on the wanted
  // angle.
  const float step = std::clamp(turn, -kTurnSpeed * dt, kTurnSpeed * dt);
  facing.SetLocalRotation(engine::Euler({0, 0, now + step}));
}

// The zombies may stray off the picture and come back at the other side; the survivor stays in sight.
void PlayerScript::KeepInYard() {
  // With a corner at (8, 4.5) the survivor keeps within 7.6 and 4.1 of the origin. Without a
  // camera the corner is so far off that nothing holds it.
  const engine::Vec2 room = manager->ViewCorner() - engine::Vec2(kMargin);
  const engine::Vec3 at = object.Position();
  const engine::Vec2 kept = glm::clamp(engine::Vec2(at), -room, room);
  if (kept != engine::Vec2(at)) object.SetPosition({kept, at.z});
}

// A fresh survivor starts with shown values of -1, so its first pass overwrites what the last game
// left on the labels.
void PlayerScript::ShowCounters() {
  Show(manager->ammoTxt, ammo, shownAmmo);
  Show(manager->healthTxt, health, shownHealth);
  Show(manager->scoreTxt, score, shownScore);
}

// A pick-up is inactive once put away, so a contact and a trigger for the same one count once.
void PlayerScript::Touch(engine::Object& other) {
  if (other.IsDoomed() || !other.IsActive()) return;
  if (other.tag == "enemy") {
    health -= kZombieBite;
    sounds.PlayOneShot(engine::Sound("zombieBite"), 1);
  } else if (other.tag == "shield") {
    // Set, not added: health never rises above a full pack.
    health = kHealthPack;
    PutAway(other);
    sounds.PlayOneShot(engine::Sound("zombieHealthPickup"), 0.9f);
  } else if (other.tag == "ammo") {
    ammo += kAmmoPack;
    PutAway(other);
    sounds.PlayOneShot(engine::Sound("zombieAmmoPickup"), 0.9f);
  }
}

Bullet::Bullet(engine::Object& object) : Component(object), manager(object.GetAbove<ZombieManager>()) {}

// Each time it is fired, and again when a game that was put aside is shown.
void Bullet::OnShow() { object.Require<engine::Body2D>().SetVelocity(engine::Vec2(object.Up()) * kSpeed); }

void Bullet::Update(float) {
  if (!manager) return;
  const engine::Vec2 corner = manager->ViewCorner();
  const engine::Vec3 at = object.Position();
  // Comparing absolute values relies on the view being centred on the origin.
  if (std::abs(at.x) > corner.x || std::abs(at.y) > corner.y) PutAway(object);
}

void Bullet::OnTriggerEnter(engine::Object& other) {
  if (other.tag == "enemy") PutAway(object);
}

}  // namespace games
