#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace engine {
class DataNode;
}  // namespace engine

namespace games {

/// How one of the shooter's six weapons fires, from tuning/countarstrika.xml:
/// `<weapon name="kalash" model="countarstrika-kalash" interval="0.1" magazine="30" damage="34" recoil="9"
/// single="false" sound="countarstrikaKalash"/>`.
struct WeaponKind {
  std::string name;
  std::string model;
  float interval = 0.1f;
  int magazine = 30;
  int damage = 30;
  float recoil = 5;
  bool single = false;
  engine::Sound sound;

  static std::vector<WeaponKind> Read(const engine::DataNode& tuning);
};

/// A weapon in a hand, the player's or a bot's. Its model has a "muzzleFlash", shown while it fires.
class Weapon : public engine::Component {
 public:
  Weapon(engine::Object& object, const WeaponKind& kind);

  /// Seconds left before the next shot.
  float fireRate = 0;
  const float MaxfireRate;
  int ammo;
  const int MaxAmmo;
  const int damage;
  /// Degrees a second of firing.
  const float recoilForge;
  engine::Object& muzzleFlash = Find("muzzleFlash");
  const bool weaponIsSingle;
  /// A single-shot weapon may fire again: the trigger has been let go.
  bool weaponIsReady = true;
  const engine::Sound fireClip;
  const std::string kindName;
};

}  // namespace games
