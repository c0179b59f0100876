/*
 * Runs the player's side of the shooter: walking, looking, firing, buying, dying and the kill
 * feed. The camera tilts itself but turns the character that carries it, so walking follows the
 * look, and both hold still while Plays() is false. The camera keeps the gun in hand, which the
 * HUD reads and the buy methods replace. A held button leads from Update through Fire to Shoot,
 * which hands damage to the bot it hits; a bot's shot comes in by HitPlayer. The components'
 * pointers to one another must be set before a side is chosen.
 */
#include "games/countarstrika/cs_player.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/model/models.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/store/key.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "foundation/hud/warning_tip_manager.h"
#include "games/countarstrika/counter_ai.h"
#include "games/countarstrika/counter_manager.h"
#include "games/countarstrika/weapon.h"
#include "player/walking/sway.h"

namespace games {
namespace {

constexpr engine::Key<std::string> kNickname{"blendernickname"};

/// A shot at the player, by the shooter's level: deadly below a distance when the draw is above a mark,
/// else a hit of `leastDamage` up to but not including 50.
struct BotAim {
  float killBelow;
  float killAbove;
  int leastDamage;
};
// The row is the bot's level. At level 2 a shot from 25 away kills on a draw above 0.7; from 35
// away it is an ordinary hit of 30 to 49.
constexpr BotAim kAims[] = {{10, 0.9f, 10}, {20, 0.85f, 20}, {30, 0.7f, 30}, {50, 0.5f, 40}};
constexpr int kMostDamage = 50;
constexpr int kKillShot = 100;
constexpr float kWalkShare = 0.5f;

constexpr int kPistolPrice = 450;
constexpr int kDeaglePrice = 800;
constexpr int kSmgPrice = 2000;
constexpr int kShotgunPrice = 2000;
constexpr int kKalashPrice = 2700;
constexpr int kM16Price = 3100;
constexpr int kArmorPrice = 999;

constexpr int kTeamKillFrom = 100;
constexpr int kTeamKillBelow = 1000;
constexpr float kMarksStocked = 12;

}  // namespace

// In the initializers `controls` means the parameter, not the member: the member is declared last
// in the struct, so it isn't bound yet while the axes and buttons are looked up.
CsKeys::CsKeys(const GameControls& controls)
    : Horizontal(controls.AxisNamed("Horizontal")),
      Vertical(controls.AxisNamed("Vertical")),
      MouseX(controls.AxisNamed("Mouse X")),
      MouseY(controls.AxisNamed("Mouse Y")),
      Fire(controls.ButtonNamed("Fire")),
      Jump(controls.ButtonNamed("Jump")),
      Reload(controls.ButtonNamed("Reload")),
      Buy(controls.ButtonNamed("Buy")),
      Walk(controls.ButtonNamed("Walk")),
      Sensitivity(controls.ButtonNamed("Sensitivity")),
      controls(controls) {}

CsPlayerMovement::CsPlayerMovement(engine::Object& object, const GameControls& controls,
                                   engine::Object& window, float jumpHeight)
    : Component(object),
      controller(object.Require<engine::CharacterController>()),
      jumpHeight(jumpHeight),
      deadPanel(window.Find("deadPanel")),
      marketPanel(window.Find("marketPanel")),
      choosePanel(window.Find("choosePanel")),
      source(object.Require<engine::AudioSource>()),
      keys(controls),
      window(window),
      healthTxt(window.Find<engine::Text>("healthTxt")),
      armorTxt(window.Find<engine::Text>("armorTxt")),
      moneyTxt(window.Find<engine::Text>("moneyTxt")),
      bulletTxt(window.Find<engine::Text>("bulletTxt")),
      roundTimerTxt(window.Find<engine::Text>("roundTimerTxt")) {
  source.group = "computer";
  source.range = 0;
  deadPanel.SetActive(false);
  marketPanel.SetActive(false);
}

bool CsPlayerMovement::Plays() const {
  return keys.controls.IsPlaying() && !choosePanel.IsActive() && !marketPanel.IsActive() &&
         !(csCamera && csCamera->SensitivityShown());
}

// Shown with the map, it holds no gun until a side is chosen.
void CsPlayerMovement::OnShow() {
  if (csCamera) csCamera->weaponView.SetActive(false);
}

void CsPlayerMovement::Update(float dt) {
  ShowHud();
  if (Plays()) {
    isGrounded = controller.IsGrounded();
    // On the ground the fall speed is held at -2 rather than 0, so that gravity doesn't pile up
    // while standing and the character stays pressed to the floor.
    if (isGrounded && velocityY < -2) velocityY = -2;
    engine::Vec3 right = object.Right();
    engine::Vec3 forward = object.Forward();
    right.y = forward.y = 0;
    engine::Vec3 move = (right * keys.Horizontal.Value() + forward * keys.Vertical.Value()) * speed * dt;
    if (keys.Walk.Held()) move *= kWalkShare;
    // The speed that just reaches jumpHeight, from v² = 2gh: with a gravity of -19.62, a height of
    // 1 needs about 6.26.
    if (keys.Jump.Down() && isGrounded) velocityY = std::sqrt(jumpHeight * -2 * gravity);
    velocityY += gravity * dt;
    controller.Move(move + engine::kUp * (velocityY * dt));
    // Minutes times 100 keeps the two parts apart, as seconds go no higher than 60: 2:05 is 205
    // and 1:60 is 160. The text is written again when the whole second changes.
    if (shownClock.Changes(roundMinute * 100 + static_cast<int>(roundSecond))) {
      roundTimerTxt.SetText(std::to_string(roundMinute) + ":" +
                            std::to_string(static_cast<int>(roundSecond)));
    }
  }
  RunClock(dt);
  if (keys.Buy.Down() && health >= 1) {
    // The clock starts at 2:60, so minute 2 with 30 or more seconds left is the round's first half
    // minute.
    if (roundMinute == 2 && roundSecond >= kBuySeconds) {
      marketPanel.SetActive(true);
    } else {
      // The shooter's own messages are in English, whatever the language.
      foundation::Warn("Purchase period expired", 1.5f);
    }
  }
}

// Counts from 2:60 down to 2:00, jumps to 1:60 and, when that minute is spent, holds both parts at
// zero: two minutes in all. What a frame overshoots at a change of minute is dropped.
void CsPlayerMovement::RunClock(float dt) {
  if (!roundStart) return;
  if (roundMinute >= 1) {
    roundSecond -= dt;
    if (roundSecond < 0) {
      roundSecond = 60;
      roundMinute = std::max(roundMinute - 1, 0);
    }
  }
  if (roundMinute < 1) {
    roundMinute = 0;
    roundSecond = 0;
  }
}

void CsPlayerMovement::ShowHud() {
  if (shownArmor.Changes(armor)) armorTxt.SetText(std::to_string(armor));
  if (shownHealth.Changes(health)) healthTxt.SetText(std::to_string(health));
  if (shownMoney.Changes(money)) moneyTxt.SetText(std::to_string(money));
  const Weapon* weapon = csCamera ? csCamera->currentWeapon : nullptr;
  // A single | and not ||, so that both checks run and remember their values; otherwise a change
  // of ammo would hide a change of magazine until the next frame.
  if (weapon && (shownAmmo.Changes(weapon->ammo) | shownMagazine.Changes(weapon->MaxAmmo))) {
    bulletTxt.SetText(std::to_string(weapon->ammo) + "/" + std::to_string(weapon->MaxAmmo));
  }
}

void CsPlayerMovement::PlaceAt(const engine::Object& spawn) {
  // Put there, the controller is taken along without sliding through what lies between.
  controller.SetEnabled(false);
  object.SetPose({spawn.Position(), spawn.Rotation()});
  controller.SetEnabled(true);
  velocityY = 0;
  if (csCamera) csCamera->xRotation = 0;
}

void CsPlayerMovement::SelectTeam(bool terrorist) {
  PlaceAt(terrorist ? *terorSpawnPoint : *antiTerrorSpawnPoint);
  money = kStartMoney;
  roundStart = true;
  isT = terrorist;
  isCt = !terrorist;
  counterManager->GameFirstStart();
  csCamera->weaponView.SetActive(true);
  deadPanel.SetActive(false);
  source.PlayOneShot(engine::Sound("countarstrikaFight"));
}

void CsPlayerMovement::NewRoundStarted() {
  source.PlayOneShot(engine::Sound("countarstrikaFight"));
  PlaceAt(isT ? *terorSpawnPoint : *antiTerrorSpawnPoint);
  roundStart = true;
  money += kRoundMoney;
  csCamera->currentWeapon->ammo = csCamera->currentWeapon->MaxAmmo;
  // Must come before health goes back to 100, since health at 0 is the mark of having died: the
  // dead start again with the pistol, survivors keep their gun.
  if (health <= 0) csCamera->OpenWeapon(*pistol);
  health = 100;
  deadPanel.SetActive(false);
  csCamera->weaponView.SetActive(true);
}

// A null weapon stands for armour, so a gun's pointer must be set before its buy method runs.
// Having exactly the price is enough: the starting 800 pays for a Deagle and leaves 0. Buying the
// gun in hand refills it.
void CsPlayerMovement::Buy(int price, Weapon* weapon) {
  if (money < price) return;
  money -= price;
  if (weapon) {
    csCamera->OpenWeapon(*weapon);
  } else {
    armor = 100;
  }
}

void CsPlayerMovement::BuyKalash() { Buy(kKalashPrice, kalash); }
void CsPlayerMovement::BuyM16() { Buy(kM16Price, m16); }
void CsPlayerMovement::BuySmg() { Buy(kSmgPrice, smg); }
void CsPlayerMovement::BuyShotgun() { Buy(kShotgunPrice, shotgun); }
void CsPlayerMovement::BuyDeagle() { Buy(kDeaglePrice, deagle); }
void CsPlayerMovement::BuyPistol() { Buy(kPistolPrice, pistol); }
void CsPlayerMovement::BuyArmor() { Buy(kArmorPrice, nullptr); }

void CsPlayerMovement::HitPlayer(int botLevel, float distance, const CounterAi& counterAi) {
  // Shots that come due after the death are dropped, so Die runs once per life.
  if (health <= 0) return;
  const BotAim& aim = kAims[std::clamp(botLevel, 0, 3)];
  const float r = engine::RandomValue();
  if (distance < aim.killBelow && r > aim.killAbove) {
    health -= kKillShot;
  } else {
    const int damage = engine::RandomInt(aim.leastDamage, kMostDamage);
    // Armour absorbs a tenth of its value, with the fraction cut: 100 takes 10 off, so a draw of
    // 35 costs 25 health, and 45 takes 4 off.
    health -= damage - static_cast<int>(static_cast<float>(armor) * 0.1f);
  }
  if (health <= 0) return Die(counterAi);
  armor = std::max(armor - engine::RandomInt(10, 50), 0);
}

void CsPlayerMovement::Die(const CounterAi& killer) {
  health = 0;
  armor = 0;
  csCamera->weaponView.SetActive(false);
  deadPanel.SetActive(true);
  killerInfoManager->ShowMyInfo(killer.aiName, kNickname.Get(), killer.t);
  counterManager->DeadConfirmed();
}

CsCameraLook::CsCameraLook(engine::Object& camera, CsPlayerMovement& player, engine::Object& window,
                           engine::Object& weaponView, std::vector<Weapon*> weapons)
    : Component(camera),
      weapons(std::move(weapons)),
      weaponView(weaponView),
      reloadAnim(weaponView.Get<engine::Animator>()),
      sway(weaponView.Add<player::Sway>("countarstrika/Mouse X", "countarstrika/Mouse Y")),
      csPlayerMovement(player),
      sensPanel(window.Find("sensPanel")),
      sensSlider(window.Find<engine::Slider>("sensSlider")),
      sensValueTxt(window.Find<engine::Text>("sensValueTxt")) {
  sensPanel.SetActive(false);
  mouseSensitivity = sensSlider.Value();
  viewRest = weaponView.LocalPosition();
  sway.SetEnabled(false);
}

bool CsCameraLook::SensitivityShown() const { return sensPanel.IsActive(); }

void CsCameraLook::Start() {
  // The impact marks are made once, and the oldest is taken again when all are in use.
  engine::Object& world = *csPlayerMovement.object.Parent();
  // The copies hang from the player's parent, so they stay where they were put when the player
  // walks on. The two lists grow together and share an index.
  const engine::Template mark = engine::Models::Instance->Get("countarstrika-impact");
  for (int i = 0; i < kMarksStocked; ++i) {
    marks.push_back(&mark.CopyHidden(world));
    markLeft.push_back(0);
  }
}

void CsCameraLook::OpenWeapon(Weapon& weapon) {
  for (Weapon* each : weapons) each->object.SetActive(false);
  currentWeapon = &weapon;
  weapon.ammo = weapon.MaxAmmo;
  weapon.object.SetActive(true);
  csPlayerMovement.source.PlayOneShot(engine::Sound("countarstrikaBuy"));
}

void CsCameraLook::Update(float dt) {
  const CsKeys& keys = csPlayerMovement.keys;
  if (keys.Sensitivity.Down()) sensPanel.SetActive(!sensPanel.IsActive());
  if (shownSens.Changes(static_cast<int>(std::round(sensSlider.Value() * 10)))) {
    sensValueTxt.SetText(engine::Fixed(sensSlider.Value() * 0.1f, 1));
  }
  mouseSensitivity = sensSlider.Value();
  for (std::size_t i = 0; i < marks.size(); ++i) {
    // A time that has run out fails the first test, so a mark is hidden once. This comes before
    // the Plays() test, so marks also go while a menu is open.
    if (markLeft[i] > 0 && (markLeft[i] -= dt) <= 0) marks[i]->SetActive(false);
  }
  if (!csPlayerMovement.Plays()) {
    // Over the buy menu or the sensitivity the gun keeps swaying as it did.
    if (!csPlayerMovement.marketPanel.IsActive() && !sensPanel.IsActive()) sway.SetEnabled(false);
    return;
  }
  if (!sway.IsEnabled()) {
    weaponView.SetLocalPosition(viewRest);
    sway.SetEnabled(true);
  }
  if (!currentWeapon) return;

  mouseX = keys.MouseX.Value() * mouseSensitivity * dt;
  // Recoil is added on each playing frame until StopFiring clears it, so the view drifts as long
  // as the burst lasts. The clamp stops the tilt at straight up and straight down.
  xRotation =
      std::clamp(xRotation - keys.MouseY.Value() * mouseSensitivity * dt + recoilValueX, -90.0f, 90.0f);
  object.SetLocalRotation(engine::Euler({xRotation, 0, 0}));
  csPlayerMovement.object.Turn({0, mouseX + recoilValueY, 0});

  if (keys.Fire.Held() && !reloadedTime && csPlayerMovement.health > 0) Fire(dt);
  if (keys.Reload.Down() && !reloadedTime && csPlayerMovement.health >= 1) {
    reloadedTime = true;
    CallAfter(kReloadSeconds, [this] { Reload(); });
    if (reloadAnim) reloadAnim->SetTrigger("reload");
    csPlayerMovement.source.PlayOneShot(engine::Sound("countarstrikaReload"));
  }
  if (currentWeapon->fireRate > 0) currentWeapon->fireRate -= dt;
  if (keys.Fire.Up()) {
    StopFiring();
    currentWeapon->weaponIsReady = true;
  }
}

// Runs while the button is held. An automatic gun keeps its flash and recoil between shots; a
// single-shot one drops them on the next frame if its interval outlasts it, so its kick moves the
// view once. The last cartridge ends them at once.
void CsCameraLook::Fire(float dt) {
  Weapon& weapon = *currentWeapon;
  if (weapon.fireRate <= 0 && weapon.ammo >= 1) {
    if (!weapon.weaponIsSingle || weapon.weaponIsReady) {
      Shoot(dt);
    } else {
      StopFiring();
    }
  } else if (weapon.fireRate <= 0 && weapon.ammo == 0) {
    // Holding the button on an empty magazine clicks every half second: the flag shuts the click
    // off until the delayed call sets it again.
    if (noAmmoDelay) {
      noAmmoDelay = false;
      csPlayerMovement.source.PlayOneShot(engine::Sound("countarstrikaEmpty"));
      CallAfter(kEmptyClickSeconds, [this] { noAmmoDelay = true; });
    }
  } else if (weapon.fireRate > 0 && weapon.weaponIsSingle) {
    StopFiring();
  }
  if (weapon.ammo <= 0) StopFiring();
}

void CsCameraLook::Shoot(float dt) {
  Weapon& weapon = *currentWeapon;
  weapon.ammo -= 1;
  weapon.fireRate = weapon.MaxfireRate;
  // With a recoil of 9 and a frame of 1/60 second, one shot shifts the drift by 0.15 degrees a
  // frame, up or down; the next shot adds to that or takes from it.
  const float kickX = dt * weapon.recoilForge;
  recoilValueX += engine::RandomValue() > 0.5f ? -kickX : kickX;
  const float kickY = dt * weapon.recoilForge;
  recoilValueY += engine::RandomValue() > 0.5f ? -kickY : kickY;
  weapon.muzzleFlash.SetActive(true);
  const engine::Ray sight{object.Position(), object.Forward()};
  const std::optional<engine::Hit> hit = engine::Physics::Of(object).Raycast(sight, kReach);
  if (!hit) return;
  PutMark(hit->point, hit->normal);
  if (weapon.weaponIsSingle) weapon.weaponIsReady = false;
  if (reloadAnim) reloadAnim->SetBool("attack", true);
  csPlayerMovement.source.PlayOneShot(weapon.fireClip);
  if (hit->tag != "CsEnemy") return;
  engine::Object* target = hit->object.Get();
  CounterAi* bot = target ? target->GetAbove<CounterAi>() : nullptr;
  if (!bot) return;
  if (bot->t == csPlayerMovement.isT) {
    // Taken for each hit on the player's own side, not just a kill: 100 to 999, with the money
    // held at 0 or more. The hit still does its damage.
    csPlayerMovement.money =
        std::max(csPlayerMovement.money - engine::RandomInt(kTeamKillFrom, kTeamKillBelow), 0);
  }
  bot->Hitted(static_cast<float>(weapon.damage), true);
}

void CsCameraLook::PutMark(engine::Vec3 point, engine::Vec3 normal) {
  if (marks.empty()) return;
  engine::Object& mark = *marks[nextMark];
  mark.SetPose({point + normal * 0.01f, engine::FromToRotation(engine::kForward, normal)});
  mark.SetActive(true);
  markLeft[nextMark] = kMarkSeconds;
  nextMark = (nextMark + 1) % marks.size();
}

void CsCameraLook::StopFiring() {
  if (currentWeapon) currentWeapon->muzzleFlash.SetActive(false);
  recoilValueX = recoilValueY = 0;
  if (reloadAnim) reloadAnim->SetBool("attack", false);
}

void CsCameraLook::Reload() {
  if (currentWeapon) currentWeapon->ammo = currentWeapon->MaxAmmo;
  reloadedTime = false;
}

KillerInfo::KillerInfo(engine::Object& row)
    : row(row), killerTxt(row.Find<engine::Text>("killerTxt")), deadTxt(row.Find<engine::Text>("deadTxt")) {
  row.SetActive(false);
}

KillerInfoManager::KillerInfoManager(engine::Object& feed, engine::Color tColor, engine::Color CtColor)
    : Component(feed),
      rows{KillerInfo(feed.Find("killerInfo1")), KillerInfo(feed.Find("killerInfo2")),
           KillerInfo(feed.Find("killerInfo3"))},
      tColor(tColor),
      CtColor(CtColor) {}

// Takes the first hidden row, or the top one when all three are shown. A row can have several
// hides pending: taken again after 1 second, it still goes at 4 seconds by the first hide, and the
// second comes at 5.
void KillerInfoManager::ShowMyInfo(std::string_view killerName, std::string_view deadName, bool killerIsT) {
  KillerInfo* row = &rows[0];
  for (KillerInfo& each : rows) {
    if (!each.row.IsActive()) {
      row = &each;
      break;
    }
  }
  row->row.SetActive(true);
  row->killerTxt.SetText(killerName == "player" ? kNickname.Get() : std::string(killerName));
  row->deadTxt.SetText(deadName);
  row->killerTxt.SetColor(killerIsT ? tColor : CtColor);
  row->deadTxt.SetColor(killerIsT ? CtColor : tColor);
  // Exactly 0 marks a free slot, which Update keeps true by writing 0 when a time runs out. With
  // none free the latest hide is replaced, so the earlier ones stay.
  float* free = std::find(row->closing.begin(), row->closing.end(), 0.0f);
  if (free == row->closing.end()) free = std::max_element(row->closing.begin(), row->closing.end());
  *free = kShownSeconds;
}

void KillerInfoManager::Update(float dt) {
  for (KillerInfo& row : rows) {
    for (float& left : row.closing) {
      if (left > 0 && (left -= dt) <= 0) {
        left = 0;
        row.row.SetActive(false);
      }
    }
  }
}

}  // namespace games
