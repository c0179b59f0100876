#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/last_value.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "games/game_controls.h"

namespace engine {
class Animator;
class AudioSource;
class CharacterController;
class Slider;
class Text;
}  // namespace engine

namespace player {
class Sway;
}  // namespace player

namespace games {

class CounterAi;
class CounterManager;
class CountarStrika;
class CsCameraLook;
class KillerInfoManager;
class Weapon;

/// The shooter's keys, which are its own while it is played: the stick, the look pad, and its buttons.
struct CsKeys {
  explicit CsKeys(const GameControls& controls);

  GameControls::Axis Horizontal, Vertical, MouseX, MouseY;
  GameControls::Button Fire, Jump, Reload, Buy, Walk, Sensitivity;
  const GameControls& controls;
};

/// The player of the shooter: a first-person character on the map, with its round clock, money, armour and
/// health, its buy menu and its side. It plays only while seated at the computer with the window in front
/// and none of its own panels open.
class CsPlayerMovement : public engine::Component {
 public:
  static constexpr int kStartMoney = 800;
  static constexpr int kRoundMoney = 1000;
  static constexpr float kBuySeconds = 30;

  /// On the character's object, which stands on its feet; `hud` is the window, which holds the texts.
  CsPlayerMovement(engine::Object& object, const GameControls& controls, engine::Object& window,
                   float jumpHeight);

  void SelectedSwatTeam() { SelectTeam(false); }
  void SelectedTerroristTeam() { SelectTeam(true); }
  void NewRoundStarted();
  /// A bot's shot that is due.
  void HitPlayer(int botLevel, float distance, const CounterAi& counterAi);

  void BuyKalash();
  void BuyM16();
  void BuySmg();
  void BuyShotgun();
  void BuyDeagle();
  void BuyPistol();
  void BuyArmor();

  /// Whether it plays in this frame.
  bool Plays() const;
  /// Puts it at a spawn point, through walls.
  void PlaceAt(const engine::Object& spawn);

  engine::CharacterController& controller;
  float speed = 12;
  float gravity = -19.62f;
  const float jumpHeight;
  float groundDistance = 0.4f;
  float velocityY = 0;
  bool isGrounded = false;
  int health = 100;
  int armor = 0;
  int money = 0;
  int roundMinute = 2;
  float roundSecond = 60;
  bool roundStart = false;
  bool isCt = false;
  bool isT = false;
  Weapon* kalash = nullptr;
  Weapon* m16 = nullptr;
  Weapon* smg = nullptr;
  Weapon* shotgun = nullptr;
  Weapon* deagle = nullptr;
  Weapon* pistol = nullptr;
  engine::Object* terorSpawnPoint = nullptr;
  engine::Object* antiTerrorSpawnPoint = nullptr;
  engine::Object& deadPanel;
  engine::Object& marketPanel;
  engine::Object& choosePanel;
  CounterManager* counterManager = nullptr;
  CsCameraLook* csCamera = nullptr;
  KillerInfoManager* killerInfoManager = nullptr;
  engine::AudioSource& source;
  const CsKeys keys;

 private:
  void OnShow() override;
  void Update(float dt) override;
  void SelectTeam(bool terrorist);
  void Buy(int price, Weapon* weapon);
  void Die(const CounterAi& killer);
  void RunClock(float dt);
  void ShowHud();

  engine::Object& window;
  engine::Text& healthTxt;
  engine::Text& armorTxt;
  engine::Text& moneyTxt;
  engine::Text& bulletTxt;
  engine::Text& roundTimerTxt;
  engine::LastValue<int> shownHealth, shownArmor, shownMoney, shownAmmo, shownMagazine, shownClock;
};

/// The player's eye and gun: it looks by the pad, fires along its sight by a ray, recoils, reloads and
/// clicks when empty. The gun in hand is the one shown in the weapon view.
class CsCameraLook : public engine::Component {
 public:
  static constexpr float kReach = 100;
  static constexpr float kReloadSeconds = 2;
  static constexpr float kEmptyClickSeconds = 0.5f;
  static constexpr float kMarkSeconds = 3;
  /// The look pad strokes pixels: at a sensitivity of 100 the view turns by a degree for each, as the walking
  /// player's does.
  static constexpr float kLookPerPoint = 0.01f;

  CsCameraLook(engine::Object& camera, CsPlayerMovement& player, engine::Object& window,
               engine::Object& weaponView, std::vector<Weapon*> weapons);

  /// The weapon in hand, full, with the buy sound.
  void OpenWeapon(Weapon& weapon);
  bool SensitivityShown() const;

  float mouseSensitivity = 100;
  float xRotation = 0;
  float mouseX = 0;
  float recoilValueX = 0;
  float recoilValueY = 0;
  Weapon* currentWeapon = nullptr;
  const std::vector<Weapon*> weapons;
  /// The weapon view, which shows while the player is alive and has a side.
  engine::Object& weaponView;
  engine::Animator* reloadAnim;
  /// The gun lags a little behind the look while the player plays.
  player::Sway& sway;
  bool reloadedTime = false;
  bool noAmmoDelay = true;
  CsPlayerMovement& csPlayerMovement;

 private:
  void Start() override;
  void Update(float dt) override;
  void Fire(float dt);
  void Shoot(float dt);
  void StopFiring();
  void Reload();
  void PutMark(engine::Vec3 point, engine::Vec3 normal);

  engine::Object& sensPanel;
  engine::Slider& sensSlider;
  engine::Text& sensValueTxt;
  /// Impact marks, used in turn.
  std::vector<engine::Object*> marks;
  std::vector<float> markLeft;
  std::size_t nextMark = 0;
  engine::Vec3 viewRest;  // where the weapon view rests, which each new sway starts from
  engine::LastValue<int> shownSens;
};

/// One row of the kill feed: who killed whom, each in the colour of their side.
class KillerInfo {
 public:
  explicit KillerInfo(engine::Object& row);

  engine::Object& row;
  engine::Text& killerTxt;
  engine::Text& deadTxt;
  /// When each of its pending hides is due, in seconds from now; a row shown again keeps the earlier ones.
  std::array<float, 4> closing{};
};

/// The kill feed: three rows, top to bottom, each shown for 4 seconds.
class KillerInfoManager : public engine::Component {
 public:
  static constexpr float kShownSeconds = 4;

  KillerInfoManager(engine::Object& feed, engine::Color tColor, engine::Color CtColor);

  /// A killer named "player" is the player, by its nickname.
  void ShowMyInfo(std::string_view killerName, std::string_view deadName, bool killerIsT);

  std::array<KillerInfo, 3> rows;
  const engine::Color tColor;
  const engine::Color CtColor;

 private:
  void Update(float dt) override;
};

}  // namespace games
