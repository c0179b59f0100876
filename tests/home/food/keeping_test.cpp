/*
 * Checks how food and clothes wear, and how the fridge and the washing machine affect that.
 * Durability counts upwards as damage here: 0 is fresh or clean and 100 is the worst.
 * GetAllFoodAndCloth() stands for one night and is called directly where the rest of the night
 * does not matter, while SaveAndContinue() is used where contents must survive a new run. Items
 * get into a fridge or washer by writing its items array, each entry being an item and its
 * durability.
 */
#include "engine/core/random.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"
#include "engine/store/key.h"
#include "foundation/day/save_manager.h"
#include "foundation/language.h"
#include "home/food/food_and_cloth.h"
#include "home/food/fridge.h"
#include "home/laundry/washing_machine.h"
#include "home/laundry/washing_machine_manager.h"
#include "player/bag/inventory.h"
#include "player/bag/slot.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "tests/game_test_base.h"

namespace home {
namespace {

using player::AllGameObjets;
using player::Parts;

class Keeping : public MainSceneTest {
 protected:
  static const player::Item& ItemOf(std::string_view id) { return *AllGameObjets::Instance->FindItem(id); }

  // Spawns by console command, then searches the scene for the component, because Play() hands
  // back text and not the object. The id must name an item whose object carries T as well as
  // Parts. If several match, the last one found is returned.
  template <class T>
  T& SpawnPlaced(std::string_view id) {
    Play("spawn item:" + std::string(id) + "\nwait 0.1");
    T* found = nullptr;
    for (T* candidate : engine::FindAll<T>()) {
      // T is a template parameter, so the compiler needs the word template to read Require<Parts>
      // as a call.
      if (candidate->object.template Require<Parts>().item.itemName == id) found = candidate;
    }
    return *found;
  }

  // References taken before this call belong to the old run, so tests note the object's name and
  // find it again.
  void SaveAndContinue() {
    foundation::SaveManager::Instance->Save();
    Play("wait 0.1\nrestart\ncontinue\nwait 1");
  }
};

TEST_F(Keeping, FoodSpoilsAndClothesSoilEachNightButNotInAWasherOrPastTheWorst) {
  Parts& apple = SpawnPlaced<Parts>("food1");
  Parts& shirt = SpawnPlaced<Parts>("cloth1");
  Fridge& fridge = SpawnPlaced<Fridge>("fridge1");
  WashingMachine& washer = SpawnPlaced<WashingMachine>("wm1");
  fridge.items[0] = {&ItemOf("food2"), 0};
  washer.items[0] = {&ItemOf("cloth2"), 30};
  player::Inventory::Instance->AddItem(ItemOf("food3"), 0);
  // The bag was just given one item, so the first slot with something in it is the one to watch.
  // The two stars go through the iterator and then the stored pointer.
  player::Slot& bagged = **std::ranges::find_if(player::Inventory::Instance->allSlots,
                                                [](const player::Slot* slot) { return slot->myItem; });

  GetAllFoodAndCloth();
  EXPECT_GE(apple.durability, 20);
  EXPECT_LT(apple.durability, 40) << "still safe to eat after one night";
  EXPECT_GE(shirt.durability, 20);
  EXPECT_LT(shirt.durability, 30);
  // The fridge slows spoiling to about a quarter: 5 to 10 a night against 20 to 40 outside.
  EXPECT_GE(fridge.items[0].durability, 5);
  EXPECT_LT(fridge.items[0].durability, 10);
  EXPECT_EQ(washer.items[0].durability, 30);
  EXPECT_GE(bagged.durability, 20);

  GetAllFoodAndCloth();
  EXPECT_GE(apple.durability, 40) << "harmful after the second";
  // That makes twelve nights. At 20 or more a night the loose things would pass 240 without a
  // limit, so exactly 100 proves the cap. The fridge's food gains at least 60, which need not
  // reach 100, so just its upper limit is checked.
  for (int night = 0; night < 10; ++night) GetAllFoodAndCloth();
  EXPECT_EQ(apple.durability, 100);
  EXPECT_EQ(shirt.durability, 100);
  EXPECT_EQ(bagged.durability, 100);
  EXPECT_LE(fridge.items[0].durability, 100);
}

TEST_F(Keeping, TheFreshFoodSkillSlowsSpoilingToTwoToFourNights) {
  // A skill of 50 brings a night's spoiling down to between 10 and 25. Food turns harmful at 40,
  // which takes four nights at 10 and two at nearly 25.
  engine::Key<int>{"freshfoodskill"}.Set(50);
  Parts& apple = SpawnPlaced<Parts>("food1");
  GetAllFoodAndCloth();
  EXPECT_GE(apple.durability, 10);
  EXPECT_LT(apple.durability, 25);
}

TEST_F(Keeping, AFridgeKeepsItsFoodAndSpoilageOverANightAndFreesNoPlaceItHasNot) {
  Fridge& fridge = SpawnPlaced<Fridge>("fridge1");
  // Uses the first place and a far one with a gap between, so contents that moved up on loading
  // would be noticed.
  fridge.items[0] = {&ItemOf("food1"), 12};
  fridge.items[8] = {&ItemOf("food9"), 44};
  const std::string name = fridge.object.name;
  EXPECT_FALSE(fridge.WhyNotStowed(player::Stowing::fromWorld).empty());
  SaveAndContinue();

  // A place without food is written as such and not left out of the store.
  EXPECT_EQ(engine::Key<std::string>{"savefridgeslot2"}.Of(name).Get(), "empty");
  Fridge& again = engine::SceneRoot().Find<Fridge>(name);
  ASSERT_TRUE(again.items[0]);
  EXPECT_EQ(again.items[0].item->itemName, "food1");
  EXPECT_EQ(again.items[0].durability, 12);
  EXPECT_EQ(again.items[8].item->itemName, "food9");
  EXPECT_EQ(again.items[8].durability, 44);
  EXPECT_FALSE(again.items[1]);
}

TEST_F(Keeping, AWashTakes100SecondsOfPlayAndCleansWhatIsInside) {
  WashingMachine& washer = SpawnPlaced<WashingMachine>("wm1");
  washer.StartWashMachine();
  EXPECT_FALSE(washer.IsWashing()) << "an empty machine does not start";
  EXPECT_THAT(Play("wait 0.1\nscreen"), testing::HasSubstr(R"(@destTxt "The washing machine is empty")"));
  // The same refusal goes to another text field when the language is not English, so both are read
  // from the screen.
  foundation::kLanguage.Set("german");
  washer.StartWashMachine();
  EXPECT_THAT(Play("wait 0.1\nscreen"),
              testing::HasSubstr(R"(@characterInfoTxt "The washing machine is empty")"))
      << "a thought in the other languages";
  foundation::kLanguage.Set("english");

  washer.items[2] = {&ItemOf("cloth1"), 70};
  washer.StartWashMachine();
  Play("wait 50");
  // Time scale 0 is the pause. In all 161 seconds are waited, but only 50 + 51 = 101 of them are
  // play, just over the 100 a wash takes.
  engine::Time::Instance->scale = 0;
  Play("wait 60");
  engine::Time::Instance->scale = 1;
  EXPECT_TRUE(washer.IsWashing()) << "a pause holds the wash";
  // The dirt goes at the end of the wash and not bit by bit, so 70 is still there halfway.
  EXPECT_EQ(washer.items[2].durability, 70);
  Play("wait 51");
  EXPECT_FALSE(washer.IsWashing());
  EXPECT_EQ(washer.items[2].durability, 0);
}

TEST_F(Keeping, AWashThatEndsWhileThePanelIsShutShowsCleanWhenItOpensAndARunningWashIsNotSaved) {
  WashingMachine& washer = SpawnPlaced<WashingMachine>("wm1");
  washer.items[0] = {&ItemOf("cloth1"), 55};
  WashingMachineManager& panel = *WashingMachineManager::Instance;
  panel.Open(washer);
  Play("wait 0.5\ntap @washBtn\nwait 1");
  EXPECT_TRUE(washer.IsWashing());
  // The machine has to finish by itself, since no panel is open to drive it.
  panel.Close();
  Play("wait 100");
  panel.Open(washer);
  Play("wait 0.1");
  EXPECT_THAT(Play("screen"), testing::HasSubstr("Wash"));
  EXPECT_EQ(washer.items[0].durability, 0);
  panel.Close();

  // Saved in the middle of a wash, the shirt must come back with its 40: neither cleaned early nor
  // still being washed.
  washer.items[1] = {&ItemOf("cloth2"), 40};
  washer.StartWashMachine();
  const std::string name = washer.object.name;
  SaveAndContinue();
  WashingMachine& again = engine::SceneRoot().Find<WashingMachine>(name);
  EXPECT_FALSE(again.IsWashing());
  EXPECT_EQ(again.items[1].durability, 40);
}

}  // namespace
}  // namespace home
