/*
 * Searches the bins through their panel: the player opens a bin, moves over its nine places with
 * the arrows, pays for what is uncovered and takes finds into the bag. Contents are filled in by
 * hand and the random draws are scripted in advance, so each cost can be checked exactly, provided
 * the draws stay in the same order. The panel keeps the motivation and the uncovered places after
 * it closes, and falling asleep resets the motivation and refills the bins. The grid's own rules
 * are tested without a scene.
 */
#include "home/trash/trash.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/store/key.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/needs/player_stats.h"
#include "player/bag/inventory.h"
#include "player/bag/slot.h"
#include "player/items/all_game_objets.h"
#include "player/player_controller.h"
#include "tests/game_test_base.h"

namespace home {
namespace {

using foundation::PlayerStats;
using player::AllGameObjets;
using player::Inventory;
using player::Item;
using Arrow = TrashPanel::Arrow;

class Bins : public MainSceneTest {
 protected:
  static const Item& ItemOf(std::string_view id) { return *AllGameObjets::Instance->FindItem(id); }
  static TrashPanel& Panel() { return *TrashPanel::Instance; }
  static Trash& BinNumbered(int number) {
    for (Trash* bin : engine::FindAll<Trash>()) {
      if (bin->trashNumber == number) return *bin;
    }
    // A missing number stops the test here instead of handing on a null bin.
    throw std::runtime_error("no such bin");
  }
  static bool LidIsOpen(const Trash& bin) { return bin.object.Require<engine::Animator>().GetBool("open"); }
  static std::string Shown(int place) {
    // Places are counted from 1, as the panel numbers them, and the array from 0. A place without
    // an item gives an empty name.
    const Item* item = Panel().allTrashboxs[place - 1]->trashboxItem;
    return item ? item->itemName : "";
  }
  static bool Uncovered(int place) { return !Panel().allTrashboxs[place - 1]->questionObj.IsActive(); }

  /// Walks to the nearest bin and looks into it, with these contents.
  Trash& OpenNearest(std::initializer_list<const char*> contents) {
    Play("walk-to tag:trashbunker");
    Trash& bin = *engine::FindAll<Trash>().front();
    Trash* nearest = &bin;
    // The walk does not tell which bin it reached, so that is worked out from where the player now
    // stands.
    const engine::Vec3 player = player::PlayerController::Instance->playerObj.Position();
    for (Trash* other : engine::FindAll<Trash>()) {
      if (glm::distance(other->object.Position(), player) < glm::distance(nearest->object.Position(), player))
        nearest = other;
    }
    // Must come before the key press, since opening the bin is what brings its contents into the
    // panel.
    Fill(*nearest, contents);
    Play("expect text \"Press to look in the trash\"\npress E\nwait 0.6");
    return *nearest;
  }
  static void Fill(Trash& bin, std::initializer_list<const char*> contents) {
    // Fills from the first place on. A shorter list would leave the remaining places as they were,
    // and a list must not exceed the bin's places; the callers give nine.
    int place = 0;
    for (const char* id : contents) bin.trashItems[place++] = &ItemOf(id);
  }
  static void Wear(std::string_view id, float dirt) {
    // Takes the first slot the item fits and puts it on with the given dirt. If none fits, nothing
    // is worn.
    for (player::Slot* worn : Inventory::Instance->wearSlots) {
      if (worn->Fits(ItemOf(id))) return worn->SetContent({&ItemOf(id), dirt});
    }
  }
  static float DirtOf(std::string_view id) {
    for (const player::Slot* worn : Inventory::Instance->wearSlots) {
      if (worn->myItem && worn->myItem->itemName == id) return worn->durability;
    }
    // Below any real dirt, so a piece that is not worn fails the comparison instead of passing as
    // clean.
    return -1;
  }
};

// Numbers run down the columns: 1 to 3 on the left, 4 to 6 in the middle, 7 to 9 on the right. Up
// and down change the number by 1, left and right by 3, and 0 means no move. From 5, right gives
// 8; from 3, down gives 0, not the 4 at the top of the next column.
TEST(TrashGrid, TheArrowsMoveAlongTheColumnsAndStopAtTheEdges) {
  const struct {
    int from;
    Arrow arrow;
    int to;
  } cases[] = {
      {5, Arrow::up, 4},    {5, Arrow::down, 6},  {5, Arrow::left, 2}, {5, Arrow::right, 8},
      {1, Arrow::up, 0},    {1, Arrow::left, 0},  {1, Arrow::down, 2}, {1, Arrow::right, 4},
      {3, Arrow::down, 0},  {3, Arrow::up, 2},    {4, Arrow::up, 0},   {6, Arrow::down, 0},
      {7, Arrow::right, 0}, {9, Arrow::right, 0}, {9, Arrow::down, 0}, {9, Arrow::left, 6},
      {7, Arrow::up, 0},    {8, Arrow::up, 7},    {2, Arrow::left, 0}, {6, Arrow::right, 9},
  };
  for (const auto& [from, arrow, to] : cases)
    EXPECT_EQ(TrashPanel::NextTrashNumber(from, arrow), to) << from << " " << static_cast<int>(arrow);
}

TEST_F(Bins, EveryBinHasANumberOfItsOwnAndIsFilledWithExcrementOrFinds) {
  std::set<int> numbers;
  for (Trash* bin : engine::FindAll<Trash>()) {
    // The insertion reports false for a number already present, which is how a duplicate is
    // caught.
    EXPECT_TRUE(numbers.insert(bin->trashNumber).second) << bin->trashNumber;
    for (const Item* place : bin->trashItems) {
      ASSERT_TRUE(place);
      EXPECT_TRUE(place == bin->shit || std::ranges::count(bin->randomItems, place) == 1) << place->itemName;
    }
  }
  EXPECT_GE(numbers.size(), 6u);

  // Below 60 is excrement; otherwise a second draw above 50 gives a find.
  Trash& bin = BinNumbered(1);
  // The places use up different numbers of draws. 59 settles the first at once; 60, 51 and 0 give
  // the first find; 60 and 50 fall back to excrement, as 50 is not above 50; 99, 99 and 1 give the
  // second find.
  engine::Random::Instance->Script({59, 60, 51, 0, 60, 50, 99, 99, 1});
  bin.SetItem();
  EXPECT_EQ(bin.trashItems[0], bin.shit);
  EXPECT_EQ(bin.trashItems[1], bin.randomItems.front());
  EXPECT_EQ(bin.trashItems[2], bin.shit);
  EXPECT_EQ(bin.trashItems[3], bin.randomItems[1]);
}

TEST_F(Bins, ExcrementCostsHygieneAndSoilsTheWornClothesEachTimeItIsUncovered) {
  Wear("cloth4", 10);
  Wear("cloth1", 0);
  PlayerStats& stats = *PlayerStats::Instance;
  Trash& bin = OpenNearest({"trashpoop", "trashpoop", "trashpoop", "trashpoop", "trashpoop", "trashpoop",
                            "trashpoop", "trashpoop", "trashpoop"});
  EXPECT_TRUE(LidIsOpen(bin));
  EXPECT_TRUE(Panel().trashPanelObj.IsActive());
  EXPECT_TRUE(player::PlayerController::Instance->freezed);
  EXPECT_FALSE(Uncovered(5)) << "nothing is uncovered before the first move";

  const float hygiene = stats.hygiene;
  // Uncovering excrement draws twice: 2 for the hygiene and then 3 for the motivation, which goes
  // from 100 to 97. The dirt of each worn piece rises by 1 without a draw.
  engine::Random::Instance->Script({2, 3});
  Play("press uparrow\nwait 0.1");
  EXPECT_EQ(Panel().currentTrashNumber, 4);
  EXPECT_TRUE(Uncovered(4));
  EXPECT_FALSE(Uncovered(5));
  EXPECT_EQ(stats.hygiene, hygiene - 2);
  EXPECT_EQ(Panel().trashMotivation, 97) << "the skill is not learned: 3 at the least";
  EXPECT_EQ(DirtOf("cloth4"), 11);
  EXPECT_EQ(DirtOf("cloth1"), 1);
  EXPECT_THAT(engine::Audio::Instance->RecentSounds(), testing::Contains("shitCough"));

  // From 4 to 7 and back. Both places hold excrement, so the dirt goes from 11 to 13 although
  // place 4 was already uncovered.
  Play("press rightarrow\nwait 0.1\npress leftarrow\nwait 0.1");
  EXPECT_EQ(Panel().currentTrashNumber, 4) << "back on the same place";
  EXPECT_EQ(DirtOf("cloth4"), 13) << "moving back costs again";
  EXPECT_FALSE(Panel().allTrashboxs[6]->selectionObj.IsActive());
  EXPECT_TRUE(Panel().allTrashboxs[3]->selectionObj.IsActive());

  const float energy = stats.energy;
  Play("key T\nwait 0.1");
  EXPECT_EQ(stats.energy, energy) << "excrement cannot be taken";
  EXPECT_EQ(Shown(4), "trashpoop");
}

TEST_F(Bins, TheDirtOfASearchStopsAtTheWorst) {
  // One more would make 100.5, and the other piece is already at the limit: both must end at
  // exactly 100.
  Wear("cloth4", 99.5f);
  Wear("cloth8", 100);
  PlayerStats::Instance->AddTrashEffectToClots();
  EXPECT_EQ(DirtOf("cloth4"), 100);
  EXPECT_EQ(DirtOf("cloth8"), 100);
}

TEST_F(Bins, ATakenFindGoesIntoTheBagAndLeavesThePlaceEmptyUntilTheNight) {
  Trash& bin = OpenNearest({"trashpoop", "toy1", "trashpoop", "trashpoop", "trashpoop", "trashpoop",
                            "trashpoop", "trashpoop", "trashpoop"});
  PlayerStats& stats = *PlayerStats::Instance;
  Play("press leftarrow\nwait 0.1");  // the middle of the left column: place 2
  ASSERT_EQ(Shown(2), "toy1");
  Play("expect text \"Rubber Duck\"");
  const float energy = stats.energy, hygiene = stats.hygiene, motivation = Panel().trashMotivation;
  // Taking draws in this order: 14 for the energy, 5 for the hygiene, 3 for the motivation.
  engine::Random::Instance->Script({14, 5, 3});
  Play("press take\nwait 0.1");
  EXPECT_TRUE(Inventory::Instance->ThisItemInInventory("toy1"));
  EXPECT_EQ(stats.energy, energy - 14);
  EXPECT_EQ(stats.hygiene, hygiene - 5);
  EXPECT_EQ(Panel().trashMotivation, motivation - 3) << "the place is uncovered again";
  EXPECT_EQ(Shown(2), "trashempty");
  // The bin itself is changed, not just the panel, so the place is still empty when the bin is
  // opened again.
  EXPECT_EQ(bin.trashItems[1]->itemName, "trashempty");
  EXPECT_EQ(LastSound(), "takeTrash");

  // Closing and opening the same bin again keeps what was uncovered.
  Play("press escape\nwait 0.8");
  EXPECT_FALSE(Panel().trashPanelObj.IsActive());
  EXPECT_FALSE(LidIsOpen(bin));
  EXPECT_FALSE(player::PlayerController::Instance->freezed);
  EXPECT_THAT(engine::Audio::Instance->RecentSounds(), testing::Contains("closeTrash"));
  Play("press E\nwait 0.6");
  EXPECT_TRUE(Uncovered(2));
  EXPECT_EQ(Shown(2), "trashempty");
  Play("key T\nwait 0.1");
  EXPECT_EQ(Shown(2), "trashempty") << "nothing more to take";

  // Another bin shows its own places, all covered.
  Play("press escape\nwait 0.8");
  // Called directly to spare the walk, with a number that is sure to differ from the bin just
  // searched.
  Panel().GenerateTrashObjects(BinNumbered(bin.trashNumber == 1 ? 2 : 1));
  for (int place = 1; place <= 9; ++place) EXPECT_FALSE(Uncovered(place)) << place;
  EXPECT_FALSE(Panel().currentTrashBox);

  // Raised by hand in place of a played night; the panel and the bins both respond to it.
  foundation::SleepManager::Instance->fellAsleep.Raise();
  EXPECT_EQ(Panel().trashMotivation, 100);
  EXPECT_EQ(Panel().trashboxNumber, 0);
  EXPECT_NE(bin.trashItems[1]->itemName, "trashempty") << "the bin is full again";
}

TEST_F(Bins, AFullBagKeepsTheFindInTheBin) {
  for (player::Slot* cell : Inventory::Instance->inventorySlots) cell->SetContent({&ItemOf("food1"), 0});
  OpenNearest({"toy3", "toy3", "toy3", "toy3", "toy3", "toy3", "toy3", "toy3", "toy3"});
  // Down from the middle leads to place 6. With every cell taken the find must stay where it is,
  // neither lost nor copied.
  Play("press downarrow\nwait 0.1\npress take\nwait 0.1\nexpect text \"No empty space in your bag\"");
  EXPECT_EQ(Shown(6), "toy3");
  EXPECT_FALSE(Inventory::Instance->ThisItemInInventory("toy3"));
}

TEST_F(Bins, WithTheMotivationUsedUpOnlyTheChosenPlaceCanBeTaken) {
  OpenNearest({"toy3", "trashpoop", "trashpoop", "trashpoop", "trashpoop", "trashpoop", "trashpoop",
               "trashpoop", "trashpoop"});
  // The search starts at 5, so left and then up lead to place 1, which holds the only find.
  Play("press leftarrow\nwait 0.1\npress uparrow\nwait 0.1");
  ASSERT_EQ(Panel().currentTrashNumber, 1);
  Panel().trashMotivation = 0.5f;
  // The last draw asks for 6 with 0.5 left. The take still succeeds, and the motivation stops at 0
  // instead of going below it.
  engine::Random::Instance->Script({5, 5, 6});
  Play("press take\nwait 0.1");
  EXPECT_TRUE(Inventory::Instance->ThisItemInInventory("toy3"));
  EXPECT_EQ(Panel().trashMotivation, 0) << "shown as none left";
  Play("key Down\nwait 0.1");
  // The grid would allow the move from 1 to 2, so staying put comes from the motivation being used
  // up.
  EXPECT_EQ(Panel().currentTrashNumber, 1);
  Play("expect text \"Motivation\"");
}

TEST_F(Bins, TheRaccoonSkillMakesEachMoveCheaper) {
  engine::Key<int>{"trashmasterskill"}.Set(5);
  OpenNearest({"toy3", "toy3", "toy3", "toy3", "toy3", "toy3", "toy3", "toy3", "toy3"});
  // Uncovering a find draws once, for the motivation alone. The 99 is cut to the learned skill's
  // limit of 4, which leaves 96.
  engine::Random::Instance->Script({99});
  Play("press rightarrow\nwait 0.1");
  EXPECT_EQ(Panel().trashMotivation, 96) << "4 at the most";
}

}  // namespace
}  // namespace home
