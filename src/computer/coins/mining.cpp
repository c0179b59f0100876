/*
 * Runs the coin miners and the pool that turns their power into bitcoin. A miner started with the
 * pool's code adds its power to MinerManager's total, the player's computer can join the same
 * total, and Mine turns that into stored coins on each update. Miners enter themselves in a shared
 * list, which BtcCode searches for the one to carry the live screen and MinerManager for the fans
 * to turn and hear. The pool's code must be set before saved miners load, because loading restarts
 * them and compares codes.
 */
#include "computer/coins/mining.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "computer/apps/computer_panel.h"
#include "computer/desktop/computer_click.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/hardware/case.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/stage.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "home/house/house_number.h"
#include "player/bag/inventory.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "player/player_controller.h"
#include "player/ray/actions.h"
#include "vehicles/car_trunk.h"

namespace computer {
namespace {

using engine::Tr;
using foundation::AudioManager;
using foundation::Clip;
using foundation::Prompt;
using foundation::Warn;

constexpr engine::Key<int> kMinerCode{"btcminercode"};
constexpr engine::Key<int> kFanStatus{"btcfanstatus"};
constexpr int kRunning = 10;
constexpr std::string_view kNamePrefix = "BtcMiner";

constexpr int kLimits[] = {10, 15, 25, 50, 100, 2000};  // by the highest mining skill, none first
constexpr double kCoinsPerPowerSecond = 0.00001;
constexpr float kMinerPrice = 750;
constexpr std::string_view kBtcMiner = "miner1";  // the item that the seller sells
constexpr std::string_view kMinerGroup = "miner";

constexpr engine::Vec3 kFanSpeed{0, 0, 900};
constexpr float kHumRange = 6;
constexpr float kFansSeenFrom = 6;  // metres
constexpr int kHummingMiners = 4;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr float kCodeSeconds = 0.2f;
constexpr int kCodeCharacters = 30;
/// The live screen goes to the miner nearest the player within this reach, and looks for one this often.
constexpr float kScreenReach = 4;
constexpr float kSearchSeconds = 0.25f;
constexpr float kScreenLift = 0.0025f;  // metres before the still screen

bool IsMiner(const player::StoredItem& stored) { return stored && stored.item->itemGroup == kMinerGroup; }

}  // namespace

int MinerLimitOf(int highestSkill) { return kLimits[std::clamp(highestSkill, 0, 5)]; }

// An empty card place adds nothing. Two cards of 8 GB and 4 GHz in total give 0.25 * 16 + 0.5 * 4
// = 6.
float ComputerPower(const Case& _case) {
  float memory = 0;
  for (int place : {Case::displayCard1, Case::displayCard2}) {
    if (const player::Item* card = _case.PartAt(place)) memory += static_cast<float>(card->ramGB);
  }
  return 0.25f * memory + 0.5f * _case.TotalGhz();
}

BtCanRotate::BtCanRotate(engine::Object& object, engine::Vec3 speed, bool hums)
    : Component(object), speed(speed) {
  if (hums) {
    mySource = &object.Add<engine::AudioSource>();
    mySource->sound = engine::Sound("minerHum");
    mySource->loop = true;
    mySource->range = kHumRange;
  }
}

// Turning on starts no sound by itself; the hum waits for the next Hear. Turning off has to
// silence it here, because LookAround passes over stopped miners.
void BtCanRotate::SetOn(bool on) {
  openFan = on;
  if (!on) Hear(false);
}

void BtCanRotate::Hear(bool inEarshot) {
  if (!mySource) return;
  const bool plays = openFan && inEarshot;
  if (plays && !mySource->IsPlaying()) mySource->Play();
  if (!plays && mySource->IsPlaying()) mySource->Stop();
}

BTCMiner::BTCMiner(engine::Object& object)
    : Component(object),
      fan1(Find("fan1").Add<BtCanRotate>(kFanSpeed, true)),
      fan2(Find("fan2").Add<BtCanRotate>(kFanSpeed * 1.13f, false)) {
  // Its keys go under its name; a saved miner takes back its own as it is loaded
  if (auto* part = object.Get<player::Parts>()) part->Rename(kNamePrefix);
  all.push_back(this);
  ShowState();
}

// Others walk the list with raw pointers, so a miner has to leave it before it is gone.
BTCMiner::~BTCMiner() { std::erase(all, this); }

void BTCMiner::MinerInteract() {
  openFan = !openFan;
  MinerManager& pool = *MinerManager::Instance;
  // The codes are compared only at a start. inPool then remembers the outcome, so that the stop
  // takes back exactly what the start added.
  if (openFan && minerCode == pool.minerCode) {
    pool.AddMiner();
    inPool = true;
  } else if (!openFan && inPool) {
    pool.DeleteMiner();
    inPool = false;
  }
  if (openFan) {
    heat.GiveTo(home::HouseNumber::Instance->HomeAround(object.Position()), 1);
  } else {
    heat.TakeBack();
  }
  ShowState();
  pool.LookSoon();
}

void BTCMiner::SpinFans(float dt) {
  fan1.Spin(dt);
  fan2.Spin(dt);
}

void BTCMiner::SwitchOff() {
  // MinerInteract is a toggle, so a stopped miner must not reach it. Going through it also gives
  // back the pool's power and the heat.
  if (openFan) MinerInteract();
}

void BTCMiner::OnDestroy() {
  heat.TakeBack();
  if (inPool && MinerManager::Instance) MinerManager::Instance->DeleteMiner();
}

void BTCMiner::ShowState() {
  fan1.SetOn(openFan);
  fan2.SetOn(openFan);
  codeScreen.SetActive(openFan);
  stopTxt.SetActive(!openFan);
}

// The keys carry the object's name, so two miners of one name would share their saved state.
void BTCMiner::SaveBtcStatus() const {
  kMinerCode.Of(object.name).Set(minerCode);
  kFanStatus.Of(object.name).Set(openFan ? kRunning : 0);
}

void BTCMiner::LoadBtcStatus() {
  // The code has to be in place before the start, which compares it with the pool's.
  minerCode = kMinerCode.Of(object.name).Get();
  if (kFanStatus.Of(object.name).Get() > 0 && !openFan) MinerInteract();
}

BtcCode::BtcCode(engine::Object& object)
    : Component(object), screen(object.Find("minerScreen")), characters(kCodeCharacters) {
  screen.SetActive(false);
}

void BtcCode::NewText() {
  text.clear();
  for (int i = 0; i < characters; ++i) {
    text += kAlphabet[looks() % kAlphabet.size()];
    // Breaks after the 10th and 20th of 30 characters; the last row gets none.
    if (i % 10 == 9 && i + 1 < characters) text += '\n';
  }
  btcTxt.SetText(text);
}

void BtcCode::Follow(BTCMiner* miner) {
  shownOn = miner;
  // Typed codes are digits only and so never negative; -1 therefore makes LateUpdate write the
  // label for the new miner.
  shownCode = -1;
  anchor = miner ? &miner->object.Find("codeScreen") : nullptr;
  screen.SetActive(miner != nullptr);
}

void BtcCode::LateUpdate(float dt) {
  if ((sinceSearch += dt) >= kSearchSeconds) {
    sinceSearch = 0;
    const engine::Vec3 eye = player::PlayerController::Instance->playerCamera.object.Position();
    BTCMiner* nearest = nullptr;
    // Starting from the reach makes it the limit: a miner at 4 metres or more is not taken.
    float nearestDistance = kScreenReach;
    for (BTCMiner* miner : BTCMiner::All()) {
      const float distance = glm::distance(eye, miner->object.Position());
      if (distance < nearestDistance && miner->object.IsActiveInTree())
        nearest = miner, nearestDistance = distance;
    }
    if (nearest != shownOn.Get()) Follow(nearest);
  }
  if (!shownOn) {
    // The miner has gone since the last search, so the anchor inside it must be dropped before
    // anything reads it.
    if (anchor) Follow(nullptr);
    return;
  }
  // Nobody sees the code of a screen that is not shown, so only a shown one runs it.
  if ((sinceText += dt) >= kCodeSeconds || text.empty()) {
    sinceText = 0;
    NewText();
  }
  // It stays out of the miner's tree, which may go into the bag at any moment
  screen.SetPose(
      {anchor->Position() + anchor->Rotation() * engine::Vec3(0, 0, kScreenLift), anchor->Rotation()});
  runningTxt.SetActive(shownOn->openFan);
  btcTxt.object.SetActive(shownOn->openFan);
  stoppedTxt.SetActive(!shownOn->openFan);
  // The exchange stores the new code and returns the old one, so the label is rewritten only on a
  // change. Code 0 shows as dashes.
  if (std::exchange(shownCode, shownOn->minerCode) != shownOn->minerCode)
    minerCodeTxt.SetText(shownOn->minerCode > 0 ? std::to_string(shownOn->minerCode) : "----");
}

MinerManager::MinerManager(engine::Object& object, engine::Object& window, engine::Object& codePanel)
    : Component(object),
      minerCodePanel(codePanel.Find("minerCodePanel")),
      window(window),
      codeInput(codePanel.Find<engine::Field>("codeInput")) {
  includedBtn.clicked.Listen(*this, &MinerManager::IncludedBtn);
  codePanel.Find<engine::Button>("CloseMinerCodePanel")
      .clicked.Listen(*this, &MinerManager::CloseMinerCodePanel);
  codeInput.submitted.Listen(*this, [this](const std::string&) { CloseMinerCodePanel(); });
}

void MinerManager::OnCreate() {
  // A stored value of 1 or less counts as no code yet, and a code once drawn is kept.
  if (kPoolCode.Get() <= 1) kPoolCode.Set(engine::RandomInt(1000, 9999));
  minerCode = kPoolCode.Get();
  int highest = 0;
  for (int skill = 0; skill < std::ssize(kMinerSkills); ++skill) {
    if (foundation::HasLearned(kMinerSkills[skill])) highest = skill + 1;
  }
  minerLimit = MinerLimitOf(highest);
}

void MinerManager::IncludedBtn() {
  if (thisComputerIncludedSystem) {
    // myComputerPower holds what was added on joining, so the same amount comes off even if the
    // computer has changed since. The floor at zero absorbs rounding.
    totalPower = std::max(0.0f, totalPower - myComputerPower);
    --connectedDevicesCount;
    thisComputerIncludedSystem = false;
    myCase = nullptr;
  } else {
    Case* running = MonitorCanvasObj::Instance->RunningCase();
    if (!running) return Warn(Tr("No connected hardware found"));
    myCase = *running;
    myComputerPower = ComputerPower(*running);
    ++connectedDevicesCount;
    totalPower += myComputerPower;
    thisComputerIncludedSystem = true;
  }
  ComputerClickSfx();
}

void MinerManager::OpenMinerPanel(BTCMiner& miner) {
  currentMiner = miner;
  // Stopping first takes the miner out of the pool under its old code; the new one counts from the
  // next start.
  if (miner.openFan) miner.MinerInteract();
  codeInput.SetText(miner.minerCode > 0 ? std::to_string(miner.minerCode) : "");
  minerCodePanel.SetActive(true);
  codeInput.Focus();
}

void MinerManager::CloseMinerCodePanel() {
  const std::string& typed = codeInput.GetText();
  // all_of is true for an empty text, hence the separate test. A refusal leaves the panel open.
  if (typed.empty() || !std::ranges::all_of(typed, [](char c) { return c >= '0' && c <= '9'; })) {
    return Warn(Tr("You must enter a defined code"));
  }
  // The text may be the field's own, so it is read before the field is emptied.
  if (currentMiner) currentMiner->minerCode = std::stoi(typed);
  currentMiner = nullptr;
  codeInput.SetText("");
  player::PlayerController::Instance->ClosePanel(minerCodePanel);
  AudioManager::Instance->PlaySound(Clip::btnClick1, 0.3f);
}

int MinerManager::GetMinerCount() {
  int count = 0;
  // One in the hand is counted by its cell
  for (const BTCMiner* miner : engine::FindAll<BTCMiner>()) {
    const auto* part = miner->object.Get<player::Parts>();
    if (!part || !part->IsCarried()) ++count;
  }
  player::Inventory& bag = *player::Inventory::Instance;
  // A set, so that the hand's slot counts once even if the bag lists it too.
  std::set<const player::Slot*> cells(bag.allSlots.begin(), bag.allSlots.end());
  cells.insert(&bag.HandSlot);
  for (const player::Slot* cell : cells) count += IsMiner(cell->Content()) ? 1 : 0;
  for (const auto* trunk : engine::FindAll<vehicles::CarTrunk>()) count += trunk->GetCarTrunkMinerCount();
  totalMinerCount = count;
  return count;
}

bool MinerManager::AmIGetMiner() { return GetMinerCount() < minerLimit; }

void MinerManager::AddMiner() {
  totalPower += BTCMiner::kPower;
  ++connectedDevicesCount;
}

// Each call must answer an earlier AddMiner, which the miner's inPool flag sees to.
void MinerManager::DeleteMiner() {
  totalPower = std::max(0.0f, totalPower - BTCMiner::kPower);
  --connectedDevicesCount;
}

void MinerManager::LookAround() {
  sinceLookedAround = 0;
  inSight.clear();
  std::vector<std::pair<float, BTCMiner*>> inEarshot;
  const engine::Vec3 eye = player::PlayerController::Instance->playerCamera.object.Position();
  for (BTCMiner* miner : BTCMiner::All()) {
    if (!miner->openFan) continue;
    const float distance = glm::distance(eye, miner->object.Position());
    if (distance < kFansSeenFrom) inSight.emplace_back(*miner);
    if (distance < kHumRange) {
      inEarshot.emplace_back(distance, miner);
    } else {
      miner->Hear(false);
    }
  }
  // A room full of them sounds as loud as a few
  std::ranges::sort(inEarshot);
  // Sorted by distance, the nearest four hum; the others are told to stop, as one of them may have
  // been among the four before.
  for (int i = 0; i < std::ssize(inEarshot); ++i) inEarshot[i].second->Hear(i < kHummingMiners);
}

void MinerManager::Mine(float dt) {
  if (totalPower <= 0) return;
  // What was bought or sold since counts from the stored value
  if (static_cast<float>(mined) != kBitcoins.Get()) mined = kBitcoins.Get();
  // Adding in double matters: at 60 frames a second one miner adds about 0.0000004 coins a frame,
  // less than half the step between floats from 8 coins up, and a float sum would stay where it
  // is.
  mined += static_cast<double>(totalPower) * dt * kCoinsPerPowerSecond;
  // Rounded the same way as in the comparison above, so the two differ only after something else
  // has written the key, such as a sale of the coin tagged btc.
  kBitcoins.Set(static_cast<float>(mined));
}

void MinerManager::Update(float dt) {
  Mine(dt);
  if ((sinceLookedAround += dt) >= kLookAroundSeconds) LookAround();
  for (const auto& miner : inSight) {
    // The list can be a quarter of a second old, so a miner in it may have stopped or gone.
    if (miner && miner->openFan) miner->SpinFans(dt);
  }
  pickaxeicon.SetActive(totalPower > 0);
  // Mining, the fans and the icon go on while the window is closed; only the labels and the button
  // below wait.
  if (!window.IsActiveInTree()) return;
  includedObj.SetActive(thisComputerIncludedSystem);
  notIncludedObj.SetActive(!thisComputerIncludedSystem);
  const bool hasHardware = thisComputerIncludedSystem || MonitorCanvasObj::Instance->RunningCase();
  noHardwareObj.SetActive(!hasHardware);
  includedBtn.SetInteractable(hasHardware);
  includedBtn.Label().SetText(thisComputerIncludedSystem ? Tr("Leave the pool") : Tr("Join the pool"));
  minerCodeTxt.SetText(std::to_string(minerCode));
  devicesTxt.SetText(std::to_string(connectedDevicesCount));
  totalPowerTxt.SetText(engine::Fixed(totalPower, 1));
}

void UseMiner(player::Parts& part) {
  BTCMiner& miner = part.object.Require<BTCMiner>();
  if (player::Offer(Prompt::F, miner.openFan ? Tr("Press to stop miner") : Tr("Press to start miner"))) {
    miner.MinerInteract();
    AudioManager::Instance->PlaySound(Clip::buttonPress, 1);
    // An accepted F ends here, so that C is not offered in the same call.
    return;
  }
  if (player::Offer(Prompt::C, Tr("Press to change miner code"))) {
    MinerManager::Instance->OpenMinerPanel(miner);
    player::PlayerController::Instance->Freeze();
  }
}

// Both refusals come before the payment, so a refused purchase costs nothing. Exactly 750 is
// enough.
void BuyBtcMiner(engine::Object&) {
  if (!player::Offer(Prompt::E, Tr("Press to buy miner $750"))) return;
  if (foundation::kMoney.Get() < kMinerPrice) return Warn(Tr("You don't have enough money in your wallet"));
  if (!MinerManager::Instance->AmIGetMiner())
    return Warn(Tr("I have to learn skill to get more miner devices."));
  foundation::kMoney.Add(-kMinerPrice);
  const player::Item& btcMiner = *player::AllGameObjets::Instance->FindItem(kBtcMiner);
  const engine::Object& btcBuySpawnPos = engine::SceneRoot().Find("btcBuySpawnPos");
  player::AllGameObjets::Instance->Spawn(btcMiner, btcBuySpawnPos.GetPose())
      .Keep();  // in the payment's commit
  AudioManager::Instance->PlaySound(Clip::cashRegister, 0.3f);
}

}  // namespace computer
