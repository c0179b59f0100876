/*
 * Follows mining from one device's switch to the balance it earns. Running miners that carry the
 * pool's code, and a running computer that has joined, add their power and one to the device count
 * in the shared MinerManager; Mine then turns total power into kBitcoins at 0.00001 per unit of
 * power a second. Most tests act through scripted key presses and taps and then read the pool, the
 * home's warmth or the inventory. A restart or a move into the bag removes the miner object, so
 * later checks look it up again or ask the pool.
 */
#include <gtest/gtest.h>

#include <set>

#include "computer/coins/mining.h"
#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/hardware/case.h"
#include "engine/scene/stage.h"
#include "foundation/day/save_manager.h"
#include "foundation/money.h"
#include "home/climate/world_climate.h"
#include "player/bag/inventory.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "player/player_controller.h"
#include "tests/computer/desktop_test_base.h"
#include "vehicles/car_trunk.h"

namespace computer {
namespace {

using foundation::kMoney;

// Comes to 960 seconds, or 57,600 steps at 60 frames a second.
constexpr float kOneNightOfPlay = 16 * 60;  // seconds: a game minute a second, up at 9 and to bed after 1

MinerManager& Pool() { return *MinerManager::Instance; }

// Goes by order, not by distance: it takes the last child of Belongings, so it must be called
// after a spawn and before anything else is added there.
BTCMiner& NearestMiner() {
  return engine::SceneRoot().Find("Belongings").Children().back()->Require<BTCMiner>();
}

/// A new game, with a miner placed before the player.
class Miner : public MainSceneTest {
 protected:
  // The comma operator runs the script before the lookup, because a reference member has to be
  // bound here, when the miner must already be in the scene.
  Miner() : miner((Play("spawn item:miner1 \n wait 0.5 \n look-at group:miner"), NearestMiner())) {}

  // Valid only while this miner stays in the scene: not after a restart, nor once it has been put
  // into the bag.
  BTCMiner& miner;
};

TEST(MinerLimit, FollowsTheHighestMiningSkill) {
  const int limits[] = {10, 15, 25, 50, 100, 2000};
  for (int skill = 0; skill <= 5; ++skill) EXPECT_EQ(MinerLimitOf(skill), limits[skill]) << skill;
}

TEST_F(MainSceneTest, ThePoolCodeIsDrawnOnceAndTheLimitFollowsTheSkillsFromTheNextLoad) {
  // The bounds keep the code at four digits, which is also the length that the code panel accepts.
  const int code = kPoolCode.Get();
  EXPECT_GE(code, 1000);
  EXPECT_LE(code, 9998);
  EXPECT_EQ(Pool().minerCode, code);
  EXPECT_EQ(Pool().minerLimit, 10);
  // The third skill raises the limit to what MinerLimitOf gives for 3. The pool reads the skills
  // when it loads, so the save and restart below are needed before the new limit shows.
  kMinerSkills[2].Set(50);
  foundation::SaveManager::Instance->Save();
  Play("restart \n continue");
  EXPECT_EQ(kPoolCode.Get(), code);
  EXPECT_EQ(Pool().minerCode, code);
  EXPECT_EQ(Pool().minerLimit, 50);
}

TEST_F(Miner, StartsAndStopsByFWarmingItsHomeAndMinesOnlyWithThePoolsCode) {
  const home::HouseHotDegree& home = *home::WorldClimateManager::Instance->currentHouseHotDegree;
  // Measured while the miner is off, so that stopping can be checked to give back exactly the one
  // degree that running adds.
  const float before = home.Degree();
  Play("expect text \"Press to start miner\" \n press F \n wait 0.2");
  EXPECT_TRUE(miner.openFan);
  EXPECT_EQ(LastSound(), "minerHum");
  EXPECT_FLOAT_EQ(home.Degree(), before + 1);
  // Running and mining are separate: without the pool's code the fan turns, the hum plays and the
  // home warms, but neither the count nor the power changes.
  EXPECT_EQ(Pool().connectedDevicesCount, 0) << "a new miner carries no code";
  EXPECT_FLOAT_EQ(Pool().totalPower, 0);
  EXPECT_TRUE(miner.object.Find("codeScreen").IsActive());
  EXPECT_TRUE(miner.object.Find("fan1").Require<BtCanRotate>().openFan);
  Play("expect text \"Press to stop miner\" \n press F \n wait 0.2");
  EXPECT_FALSE(miner.openFan);
  EXPECT_FLOAT_EQ(home.Degree(), before);
  EXPECT_TRUE(miner.object.Find("stopTxt").IsActive());

  // The code is set while the miner is stopped, because the match is made when it starts.
  miner.minerCode = Pool().minerCode;
  Play("press F \n wait 0.2");
  EXPECT_EQ(Pool().connectedDevicesCount, 1);
  EXPECT_FLOAT_EQ(Pool().totalPower, 2.2f);
  const float held = kBitcoins.Get();
  Play("wait 10");
  // Over 10 seconds 2.2 × 0.00001 × 10 = 0.00022. The tolerance is worth about a quarter of a
  // second of mining, room for the frames around the wait.
  EXPECT_NEAR(kBitcoins.Get() - held, 0.00022f, 0.000005f) << "2.2 of power a second";
  Play("press F \n wait 0.2");
  EXPECT_EQ(Pool().connectedDevicesCount, 0);
  EXPECT_FLOAT_EQ(Pool().totalPower, 0);
}

TEST_F(Miner, ItsCodeTakesFourDigitsWhileItIsStoppedAndAnEmptyCodeIsRefused) {
  miner.minerCode = Pool().minerCode;
  Play("press F \n wait 0.2");
  ASSERT_EQ(Pool().connectedDevicesCount, 1);
  // Opening the code panel on a running miner first stops it and takes it out of the pool, so its
  // code cannot change while its power is counted.
  Play("press C \n wait 0.5");
  EXPECT_FALSE(miner.openFan) << "stopped first";
  EXPECT_EQ(Pool().connectedDevicesCount, 0);
  EXPECT_TRUE(player::PlayerController::Instance->freezed);
  auto& field = Pool().minerCodePanel.Find<engine::Field>("codeInput");
  field.SetText("");
  Play("tap @CloseMinerCodePanel \n until 1 text \"You must enter a defined code\"");
  EXPECT_TRUE(Pool().minerCodePanel.IsActive()) << "the panel stays";
  // Six digits are typed and the field keeps the first four. Closing the panel is what hands them
  // to the miner.
  Play("tap @codeInput \n type \"123456\" \n wait 0.1");
  EXPECT_EQ(field.GetText(), "1234");
  Play("tap @CloseMinerCodePanel \n wait 0.5");
  EXPECT_EQ(miner.minerCode, 1234);
  EXPECT_FALSE(Pool().minerCodePanel.IsActive());
  EXPECT_FALSE(player::PlayerController::Instance->freezed);
  EXPECT_FALSE(miner.openFan) << "it must be started again";
}

// GetMinerCount covers miners standing in the world, in the hand, in the bag and in a car's trunk.
// One that moves between these places must count once, or the purchase limit would be reached too
// early.
TEST_F(Miner, TakenIntoTheHandOrTheBagItStopsAndIsCountedOnce) {
  miner.minerCode = Pool().minerCode;
  Play("press F \n wait 0.2");
  EXPECT_EQ(Pool().GetMinerCount(), 1);
  Play("press E \n wait 0.5");
  EXPECT_FALSE(miner.openFan);
  EXPECT_EQ(Pool().connectedDevicesCount, 0);
  EXPECT_EQ(player::Inventory::Instance->HandSlot.Content().item->itemName, "miner1");
  EXPECT_EQ(Pool().GetMinerCount(), 1) << "in the hand";

  Play("spawn item:miner1 \n wait 0.5 \n look-at group:miner");
  EXPECT_EQ(Pool().GetMinerCount(), 2);
  player::Inventory::Instance->AddItem(*player::AllGameObjets::Instance->FindItem("miner1"), 0);
  EXPECT_EQ(Pool().GetMinerCount(), 3) << "one in the bag";
  auto* trunk = engine::FindAll<vehicles::CarTrunk>().front();
  // Writes the slot directly, with no car to walk to; the count has to look into the trunk's items
  // itself.
  trunk->items[0] = {player::AllGameObjets::Instance->FindItem("miner1"), 0};
  EXPECT_EQ(Pool().GetMinerCount(), 4) << "one in a car's trunk";
}

TEST_F(Miner, PutIntoTheBagItGivesBackItsPowerAndItsHeat) {
  const home::HouseHotDegree& home = *home::WorldClimateManager::Instance->currentHouseHotDegree;
  const float before = home.Degree();
  miner.minerCode = Pool().minerCode;
  Play("press F \n wait 0.2");
  ASSERT_EQ(Pool().connectedDevicesCount, 1);
  // Holding E for 2.5 seconds puts the miner into the bag, where the short press in the test above
  // takes it into the hand. The object leaves the scene, so `miner` must not be touched after this
  // line.
  Play("press E 2.5 \n wait 0.5");
  EXPECT_TRUE(engine::FindAll<BTCMiner>().empty());
  EXPECT_EQ(Pool().connectedDevicesCount, 0);
  EXPECT_FLOAT_EQ(Pool().totalPower, 0);
  EXPECT_FLOAT_EQ(home.Degree(), before);
  EXPECT_EQ(Pool().GetMinerCount(), 1) << "in the bag";
}

TEST_F(Miner, ARunningMinerIsFoundRunningAgainWithItsCodeAfterTheNight) {
  miner.minerCode = Pool().minerCode;
  Play("press F \n wait 0.2");
  // Copied, because the miner itself does not outlive the restart. The name is also what its
  // stored code and fan state are filed under.
  const std::string name = miner.object.name;
  const float warm = home::WorldClimateManager::Instance->currentHouseHotDegree->Degree();
  foundation::SaveManager::Instance->Save();
  EXPECT_EQ(engine::Key<int>("btcminercode").Of(name).Get(), Pool().minerCode);
  // A running fan is stored as 10.
  EXPECT_EQ(engine::Key<int>("btcfanstatus").Of(name).Get(), 10);
  Play("restart \n continue \n wait 1");
  BTCMiner* found = nullptr;
  for (BTCMiner* each : engine::FindAll<BTCMiner>()) {
    if (each->object.name == name) found = each;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(found->minerCode, Pool().minerCode);
  EXPECT_TRUE(found->openFan);
  EXPECT_EQ(Pool().connectedDevicesCount, 1);
  // The home was warm when it was saved, and the miner starts again on loading. Adding its degree
  // to an already warmed value would give `warm` + 1.
  EXPECT_FLOAT_EQ(home::WorldClimateManager::Instance->currentHouseHotDegree->Degree(), warm)
      << "warm by its degree once, not twice";
}

TEST_F(Miner, ANightWithARunningMinerSaysThatTheGameIsSaved) {
  miner.minerCode = Pool().minerCode;
  Play(
      "press F \n walk-to group:bed \n press F \n until 2 text \"Good night\" \n until 8 text \"Game "
      "saved\"");
  // No restart happens here, so the reference still holds and shows that the night leaves the
  // miner running.
  EXPECT_TRUE(miner.openFan);
}

// Stored codes and fan states are kept by name, so two miners with the same name would share them.
// The set drops duplicates, and its size of 2000 proves that the names all differ.
TEST_F(MainSceneTest, EveryMinerHasANameOfItsOwnAlsoAtTwoThousand) {
  Play("spawn item:miner1 2000 \n wait 0.5");
  std::set<std::string> names;
  for (const BTCMiner* miner : engine::FindAll<BTCMiner>()) {
    EXPECT_TRUE(miner->object.name.starts_with("BtcMiner")) << miner->object.name;
    names.insert(miner->object.name);
  }
  EXPECT_EQ(names.size(), 2000u);
}

// One miner adds about 3.7e-7 a frame, while neighbouring floats near 10 are about 9.5e-7 apart.
// Added straight to a float balance, such a step would be rounded away and the balance would stay
// at 10, so Mine has to carry small amounts along.
TEST_F(MainSceneTest, TheBalanceGrowsRightlyForOneAndForTwoThousandMinersOverThirtyNights) {
  struct Case {
    float power;
    float start;
  };
  for (const Case each : {Case{BTCMiner::kPower, 10}, Case{BTCMiner::kPower * 2000, 0}}) {
    kBitcoins.Set(each.start);
    Pool().totalPower = each.power;
    const int frames = static_cast<int>(30 * kOneNightOfPlay * 60);
    for (int frame = 0; frame < frames; ++frame) Pool().Mine(1.0f / 60);
    // For one miner this is 10 + 2.2 × 30 × 960 × 0.00001 = 10.6336; for two thousand from zero it
    // is 1267.2. The tolerance of a thousandth is far smaller than the one miner's 0.63 of gain.
    const double expected = each.start + each.power * 30.0 * kOneNightOfPlay * 0.00001;
    EXPECT_NEAR(kBitcoins.Get(), expected, expected * 0.001) << each.power;
  }
  // Coins sold meanwhile are not mined back
  kBitcoins.Set(0);
  // The balance was changed from outside, so whatever Mine carries between calls must follow it.
  // One second at 4400 of power then gives 0.044 and nothing of the earlier sum.
  Pool().Mine(1);
  EXPECT_NEAR(kBitcoins.Get(), BTCMiner::kPower * 2000 * 0.00001f, 1e-6f);
}

TEST_F(MainSceneTest, TheMinerSellerSellsForCashUpToTheLimit) {
  kMoney.Set(700);
  Play("walk-to tag:buybtcminer \n expect text \"Press to buy miner $750\" \n press E");
  Play("until 1 text \"You don't have enough money in your wallet\"");
  EXPECT_FLOAT_EQ(kMoney.Get(), 700);
  kMoney.Set(800);
  // The price is 750, so 800 leaves 50.
  Play("wait 3 \n press E \n wait 0.5");
  EXPECT_FLOAT_EQ(kMoney.Get(), 50);
  EXPECT_EQ(LastSound(), "cashRegister");
  ASSERT_EQ(engine::FindAll<BTCMiner>().size(), 1u);
  EXPECT_TRUE(NearestMiner().object.Require<player::Parts>().saveSlot) << "kept with the payment";

  // With one miner owned and a limit of 1, the limit refuses the sale although the money would do,
  // and nothing is charged.
  Pool().minerLimit = 1;
  kMoney.Set(800);
  Play("press E \n until 1 text \"I have to learn skill to get more miner devices.\"");
  EXPECT_FLOAT_EQ(kMoney.Get(), 800);
}

/// The first home's computer running, with the mining application installed and open.
class MiningApp : public MainSceneTest {
 protected:
  MiningApp() {
    // Marked as downloaded before the desktop opens, since the script goes on to tap the
    // application's icon.
    engine::Key<std::string>("minerdownload").Set("complete");
    Play("desktop \n tap @minerIcon \n until 2 text \"Mining pool\"");
  }
};

TEST_F(MiningApp, TheRunningComputerJoinsWithItsPowerAndLeavesAtPowerOff) {
  MonitorCanvasObj& screen = *MonitorCanvasObj::Instance;
  Case& _case = *screen.RunningCase();
  const float power = ComputerPower(_case);
  EXPECT_GT(power, 0);
  Play("tap @IncludedBtn \n wait 0.1");
  EXPECT_TRUE(Pool().thisComputerIncludedSystem);
  EXPECT_EQ(Pool().myCase.Get(), &_case);
  EXPECT_FLOAT_EQ(Pool().totalPower, power);
  EXPECT_EQ(Pool().connectedDevicesCount, 1);

  // Switching the computer off must also take it out of the pool, or its power would go on mining
  // with nothing running.
  screen.CaseStop(false);
  EXPECT_FALSE(Pool().thisComputerIncludedSystem);
  EXPECT_FLOAT_EQ(Pool().totalPower, 0);
  EXPECT_EQ(Pool().connectedDevicesCount, 0);
  EXPECT_EQ(screen.RunningCase(), nullptr);

  // A case that is off is no hardware, whichever desk took the screen last
  Pool().IncludedBtn();
  // With no running case, pressing the button joins nothing and only warns.
  EXPECT_FALSE(Pool().thisComputerIncludedSystem);
  Play("until 1 text \"No connected hardware found\"");
}

// The processor gives half its GHz, 3.6 / 2 = 1.8, and a card with 8 GB adds 2, which makes 3.8.
TEST_F(MiningApp, AProcessorOf36GhzAndCardsWithoutMemoryGiveAPowerOf18) {
  Case& _case = *MonitorCanvasObj::Instance->RunningCase();
  for (int place : {Case::displayCard1, Case::displayCard2}) _case.items[place] = {};
  // A copy, so that changing its speed leaves the item that the game shares as it was.
  player::Item cpu = *_case.PartAt(Case::cpu);
  cpu.ghz = 3.6f;
  _case.items[Case::cpu].item = &cpu;
  EXPECT_FLOAT_EQ(ComputerPower(_case), 1.8f);
  // Copied from the processor and so also 3.6 GHz, but in a card's place only its memory adds
  // power.
  player::Item card = cpu;
  card.ramGB = 8;
  _case.items[Case::displayCard1].item = &card;
  EXPECT_FLOAT_EQ(ComputerPower(_case), 3.8f);
  // The case holds pointers to the local items above, which end with this function. The places are
  // emptied before the fixture is torn down, so that nothing follows a dangling pointer.
  _case.items[Case::cpu] = {};
  _case.items[Case::displayCard1] = {};
}

}  // namespace
}  // namespace computer
