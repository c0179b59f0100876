#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/store/key.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/field.h"
#include "engine/ui/text.h"
#include "foundation/skills.h"
#include "home/climate/world_climate.h"
#include "player/items/item_behaviour.h"

namespace player {
class Parts;
}

namespace computer {

class Case;

/// The bitcoin held, which the pool adds to.
inline constexpr engine::Key<float> kBitcoins{"coinbtc"};
/// The pool's code, drawn once in a game.
inline constexpr engine::Key<int> kPoolCode{"minercode"};

inline constexpr foundation::SkillKey kMinerSkills[] = {
    {"minerskill1"}, {"minerskill2"}, {"minerskill3"}, {"minerskill4"}, {"minerskill5"}};

/// How many miners a player may own, by the highest mining skill learned.
int MinerLimitOf(int highestSkill);

/// What the computer adds to the pool: its display cards' memory and its processor.
float ComputerPower(const Case& _case);

/// A fan of a miner: its blades turn while it is on, and it hums. The pool turns the fans near the player, so
/// that a room full of miners costs little.
class BtCanRotate : public engine::Component {
 public:
  BtCanRotate(engine::Object& object, engine::Vec3 speed, bool hums);

  void SetOn(bool on);
  /// Turns its blades on by that time.
  void Spin(float dt) { object.Turn(speed * dt); }
  /// Only a fan that is on and within earshot plays its hum.
  void Hear(bool inEarshot);
  bool openFan = false;

 private:
  engine::Vec3 speed;  // degrees a second about each axis
  engine::AudioSource* mySource = nullptr;
};

/// A coin miner, on the object of an item of the group "miner". Its code is typed by the player; when it
/// is the pool's, the running miner mines into the pool. Running, it warms the home that it stands in.
class BTCMiner : public engine::Component, public player::ItemBehaviour {
 public:
  static constexpr float kPower = 2.2f;

  explicit BTCMiner(engine::Object& object);
  ~BTCMiner() override;

  /// Every miner that exists, in the world or in the hand.
  static const std::vector<BTCMiner*>& All() { return all; }

  /// Starts or stops it.
  void MinerInteract();
  void SpinFans(float dt);
  void Hear(bool inEarshot) { fan1.Hear(inEarshot); }
  void SaveBtcStatus() const;
  void LoadBtcStatus();

  int minerCode = 0;
  bool openFan = false;

 private:
  void OnDestroy() override;
  void ShowState();
  void OnStowed() override { SwitchOff(); }
  void OnHeld() override { SwitchOff(); }
  void SwitchOff();

  static inline std::vector<BTCMiner*> all;

  BtCanRotate& fan1;
  BtCanRotate& fan2;
  engine::Object& codeScreen = Find("codeScreen");
  /// Also where the live screen lies, when the miner has it.
  engine::Object& stopTxt = Find("stopTxt");
  bool inPool = false;
  home::HeatSource heat;
};

/// The little screen of the miner that the player is near: the code that it runs, its state and its code.
/// The one screen goes from miner to miner, as the monitor's does between computers; the others show a still
/// picture of code.
class BtcCode : public engine::Component {
 public:
  explicit BtcCode(engine::Object& object);

 private:
  void LateUpdate(float dt) override;
  void NewText();
  void Follow(BTCMiner* miner);

  engine::Object& screen;
  engine::Text& btcTxt = Find<engine::Text>("btcTxt");
  engine::Text& minerCodeTxt = Find<engine::Text>("minerCodeTxt");
  engine::Object& runningTxt = Find("runningTxt");
  engine::Object& stoppedTxt = Find("stoppedTxt");
  int characters;
  /// Draws of its own, which leave the game's draws as they would be without it.
  std::minstd_rand looks;
  engine::Ref<BTCMiner> shownOn;
  engine::Object* anchor = nullptr;  // the code screen of `shownOn`
  float sinceSearch = 0;
  float sinceText = 0;
  std::string text;  // kept for its room
  int shownCode = -1;
};

/// The mining pool: the mining application, the miners' code panel, and the bitcoin that the pool brings in.
class MinerManager : public engine::Component, public engine::Shared<MinerManager> {
 public:
  MinerManager(engine::Object& object, engine::Object& window, engine::Object& codePanel);

  /// The computer joins the pool, or leaves it.
  void IncludedBtn();
  void OpenMinerPanel(BTCMiner& miner);
  void CloseMinerCodePanel();

  /// Whether the player may own one more miner.
  bool AmIGetMiner();
  /// Those that stand in the world, those in the bag and the hand, and those in car trunks.
  int GetMinerCount();
  void AddMiner();
  void DeleteMiner();

  /// A miner has started or stopped: its fans turn or stop from the next frame on.
  void LookSoon() { sinceLookedAround = kLookAroundSeconds; }
  /// What the pool brings in over that time.
  void Mine(float dt);

  int minerCode = 0;
  int connectedDevicesCount = 0;
  float totalPower = 0;
  bool thisComputerIncludedSystem = false;
  float myComputerPower = 0;
  engine::Ref<Case> myCase;
  int minerLimit = 10;
  engine::Ref<BTCMiner> currentMiner;
  engine::Object& minerCodePanel;

 private:
  /// Before any load of a saved game, which restarts the miners that carry its code.
  void OnCreate() override;
  void Update(float dt) override;
  /// Finds the running miners whose fans the player can see and hear.
  void LookAround();

  static constexpr float kLookAroundSeconds = 0.25f;

  engine::Object& window;
  engine::Field& codeInput;
  engine::Object& includedObj = window.Find("includedObj");
  engine::Object& notIncludedObj = window.Find("notIncludedObj");
  engine::Object& noHardwareObj = window.Find("noHardwareObj");
  engine::Object& pickaxeicon = window.Find("pickaxeicon");
  engine::Text& devicesTxt = window.Find<engine::Text>("devicesTxt");
  engine::Text& totalPowerTxt = window.Find<engine::Text>("totalPowerTxt");
  engine::Text& minerCodeTxt = window.Find<engine::Text>("minerCodeTxt");
  engine::Button& includedBtn = window.Find<engine::Button>("IncludedBtn");
  int totalMinerCount = 0;
  /// The holdings as the pool adds to them: a float would stop taking a miner's yield at 8 coins.
  double mined = 0;
  std::vector<engine::Ref<BTCMiner>> inSight;
  float sinceLookedAround = 0;
};

/// F starts or stops the miner, and C opens its code panel.
void UseMiner(player::Parts& part);
/// E at the miner seller buys one for cash.
void BuyBtcMiner(engine::Object& seller);

}  // namespace computer
