/*
 * Reads the shooter's weapon kinds from the tuning data and makes weapons of them, each starting
 * with a full magazine.
 */
#include "games/countarstrika/weapon.h"

#include "engine/data/data_node.h"

namespace games {

std::vector<WeaponKind> WeaponKind::Read(const engine::DataNode& tuning) {
  std::vector<WeaponKind> kinds;
  for (const engine::DataNode& node : tuning.children) {
    if (node.kind != "weapon") continue;
    WeaponKind kind{.name = node.Text("name"),
                    .model = node.Text("model"),
                    .interval = node.Get<float>("interval"),
                    .magazine = node.Get<int>("magazine"),
                    .damage = node.Get<int>("damage"),
                    .recoil = node.Get<float>("recoil"),
                    .single = node.Get("single", false),
                    .sound = engine::Sound(node, "sound")};
    // An interval of 0 would let an automatic gun fire on every frame, and a magazine below 1
    // could never fire a shot.
    if (kind.interval <= 0) node.Fail("interval", "must be more than 0");
    if (kind.magazine < 1) node.Fail("magazine", "must be 1 or more");
    if (kind.damage < 1) node.Fail("damage", "must be 1 or more");
    kinds.push_back(std::move(kind));
  }
  return kinds;
}

Weapon::Weapon(engine::Object& object, const WeaponKind& kind)
    : Component(object),
      MaxfireRate(kind.interval),
      ammo(kind.magazine),
      MaxAmmo(kind.magazine),
      damage(kind.damage),
      recoilForge(kind.recoil),
      weaponIsSingle(kind.single),
      fireClip(kind.sound),
      kindName(kind.name) {
  // The flash is found by its initializer in the class, before this body runs, so the model must
  // have one.
  muzzleFlash.SetActive(false);
}

}  // namespace games
