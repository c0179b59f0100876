#include "games/thepastofus/friendly_script.h"

#include "engine/audio/audio_source.h"
#include "engine/data/data_node.h"
#include "engine/model/models.h"
#include "games/thepastofus/player_script.h"
#include "games/thepastofus/zombie_manager.h"

namespace games {
namespace {

constexpr float kFlashSeconds = 0.06f;

}  // namespace

FriendlyScript::FriendlyScript(engine::Object& object, const engine::DataNode& node)
    : Component(object),
      waitingTime(node.Get<int>("waiting-time")),
      Weapon1Bullet(node.Text("bullet")),
      manager(object.GetAbove<ZombieManager>()),
      audio(object.Add<engine::AudioSource>()) {
  audio.group = "computer";
  flash.SetActive(false);
}

void FriendlyScript::Update(float dt) {
  if (!manager) return;
  if (manager->IsHalted()) return;
  if ((flashLeft -= dt) <= 0) flash.SetActive(false);
  timer += dt;
  if (timer <= static_cast<float>(waitingTime)) return;
  timer = 0;
  Weapon1Bullet.Copy(*object.Parent(), {friendlyshoot.Position(), object.Rotation()});
  audio.PlayOneShot(engine::Sound("zombieFriendlyShot"), 0.8f);
  flash.SetActive(true);
  flashLeft = kFlashSeconds;
}

void FriendlyScript::Touch(engine::Object& other) {
  if (!manager) return;
  if (dead || other.IsDoomed() || !other.IsActive()) return;
  // Its bite and its pick-ups sound at the full strength of a source.
  if (other.tag == "enemy") {
    health -= PlayerScript::kZombieBite;
    audio.PlayOneShot(HurtSound, 1);
  } else if (other.tag == "shield") {
    health = PlayerScript::kHealthPack;
    audio.PlayOneShot(HealthSound, 1);
    PutAway(other);
  } else if (other.tag == "ammo") {
    ammo += PlayerScript::kAmmoPack;
    audio.PlayOneShot(AmmoSound, 1);
    PutAway(other);
  }
  // Its end is the game's, as the survivor's is: the game stands still under its message, then starts again.
  if (health > 0) return;
  dead = true;
  ammo = 0;
  manager->FriendlyDied();
}

}  // namespace games
