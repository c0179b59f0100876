/*
 * Plays the bag through scripted input and compares three views of one state: the cells, the
 * hand's cell and the object the hand really carries. A tap lifts an item into movingItem and the
 * next tap puts it down, so scripts mostly come in pairs of taps. The carried object follows the
 * hand's cell with a delay of two seconds, which is why waits stand before the checks of InHand.
 * Tests that restart the game go through Inventory::Instance afterwards, as the fixture's own
 * reference was bound before the restart.
 */
#include "player/bag/inventory.h"

#include "computer/hardware/case.h"
#include "engine/scene/stage.h"
#include "foundation/day/save_manager.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "player/player_controller.h"
#include "player/ray/player_ray.h"
#include "tests/game_test_base.h"

namespace player {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Bag : public MainSceneTest {
 protected:
  // Dereferences the result of FindItem, so the id must exist. Tests compare the address with
  // movingItem.item, so identity counts and not just the name.
  static const Item& ItemCalled(std::string_view id) { return *AllGameObjets::Instance->FindItem(id); }

  Inventory& bag = *Inventory::Instance;

  /// The ids in the bag's cells, "" for an empty one.
  std::vector<std::string> Cells() const {
    std::vector<std::string> ids;
    for (const Slot* slot : Inventory::Instance->inventorySlots) {
      // Inactive cells are left out altogether, so the length of the result is the number of cells
      // the player can use.
      if (slot->object.IsActive()) ids.push_back(slot->myItem ? slot->myItem->itemName : "");
    }
    return ids;
  }
  // Reads the hand's cell, which changes at once, while InHand reads the carried object, which
  // lags behind it.
  std::string Held() const {
    const Item* held = Inventory::Instance->HandSlot.myItem;
    return held ? held->itemName : "";
  }
  std::string InHand() const {
    const Parts* held = PlayerController::Instance->playerRay->hand.handedItem.Get();
    return held ? held->item.itemName : "";
  }
};

TEST_F(Bag, ATapLiftsAnItemAndTheNextPutsItDownOrSwapsIt) {
  bag.AddItem(ItemCalled("food12"), 30);
  bag.AddItem(ItemCalled("toy1"), 0);
  Play("press inventory \n wait 0.3 \n tap @bagSlot");
  EXPECT_EQ(bag.movingItem.item, &ItemCalled("food12"));
  EXPECT_EQ(LastSound(), "slotDrop");
  EXPECT_THAT(Cells(), ElementsAre("", "toy1", "", ""));

  // The second cell is taken, so food12 goes down there and toy1 comes up on the pointer in the
  // same tap.
  Play("tap @bagSlot:2");
  EXPECT_EQ(bag.movingItem.item, &ItemCalled("toy1"));
  EXPECT_THAT(Cells(), ElementsAre("", "food12", "", ""));
  EXPECT_EQ(bag.inventorySlots[1]->durability, 30) << "the durability goes with its item";

  Play("tap @bagSlot:4");
  EXPECT_EQ(LastSound(), "inventoryMove");
  EXPECT_FALSE(bag.movingItem);
  EXPECT_THAT(Cells(), ElementsAre("", "food12", "", "toy1"));

  Play("tap @bagSlot:3");
  EXPECT_FALSE(bag.movingItem) << "an empty cell gives nothing";
}

TEST_F(Bag, EachWornCellTakesOnlyItsGarmentAndRefusesInWords) {
  // Rows with an empty refusal are accepted. They come last and each fills a different worn cell,
  // so every cell is still empty when its turn comes.
  const struct {
    std::string_view item, cell, refusal;
  } cases[] = {
      {"food12", "@hatSlot", "I can just put on a hat"},
      {"cloth1", "@hatSlot", "I can just put on a hat"},
      {"cloth4", "@torsoSlot", "I can just put on a t-shirt"},
      {"cloth1", "@pantSlot", "I can just put on a pant"},
      {"cloth3", "@shoeSlot", "I can just put on a shoe"},
      {"cloth4", "@hatSlot", ""},
      {"cloth1", "@torsoSlot", ""},
      {"cloth3", "@pantSlot", ""},
      {"cloth2", "@shoeSlot", ""},
  };
  Play("press inventory \n wait 0.3");
  for (const auto& [item, cell, refusal] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", item, cell));
    // Overwrites the first cell in each round, so whatever the row before left there does not
    // matter.
    bag.inventorySlots[0]->SetContent({&ItemCalled(item), 12});
    const std::string output = Play(fmt::format("tap @bagSlot \n tap {} \n screen", cell));
    if (refusal.empty()) {
      EXPECT_FALSE(bag.movingItem);
    } else {
      EXPECT_THAT(output, HasSubstr(refusal));
      EXPECT_EQ(bag.movingItem.item, &ItemCalled(item)) << "a refused item stays lifted";
      // Puts the refused item down again and gives the message time to go: the first two rows
      // expect the same words, and an old message could pass for a new one.
      Play("tap @bagSlot \n wait 2.5");
    }
  }
  std::vector<std::string> worn;
  // The worn cells run hat, torso, pant, shoe, which is the order of the accepted rows above.
  for (const Slot* slot : bag.wearSlots) worn.push_back(slot->myItem ? slot->myItem->itemName : "");
  EXPECT_THAT(worn, ElementsAre("cloth4", "cloth1", "cloth3", "cloth2"));
  EXPECT_THAT(Play("hover @hatSlot \n wait 0.2 \n screen"), HasSubstr("Charisma"));
}

TEST_F(Bag, ClosingPutsTheLiftedItemBackOrInTheHandOrAtTheFeet) {
  // Four items fill all four cells of a bag without skills, so that later swaps find no free cell.
  for (const char* id : {"toy1", "toy2", "vase1", "vase2"}) bag.AddItem(ItemCalled(id), 0);
  bag.wearSlots[0]->SetContent({&ItemCalled("cloth4"), 0});
  bag.wearSlots[1]->SetContent({&ItemCalled("cloth1"), 0});
  Play("press inventory \n wait 0.3 \n tap @bagSlot:2 \n tap @CloseBag");
  EXPECT_THAT(Cells(), ElementsAre("toy1", "toy2", "vase1", "vase2")) << "back into the cell it came from";

  // Lifted from a worn cell and swapped for something in the full bag
  Play("press inventory \n wait 0.3 \n tap @hatSlot \n tap @bagSlot \n tap @CloseBag \n wait 0.2");
  // The hat took the first cell and pushed toy1 onto the pointer. Closing then finds no free cell
  // for toy1, and it goes to the empty hand.
  EXPECT_THAT(Cells(), ElementsAre("cloth4", "toy2", "vase1", "vase2"));
  EXPECT_EQ(Held(), "toy1") << "a full bag leaves the hand";
  EXPECT_EQ(InHand(), "toy1");

  // The same swap again, but now the hand already holds toy1, so toy2 has neither a cell nor the
  // hand to go to.
  Play("press inventory \n wait 0.3 \n tap @torsoSlot \n tap @bagSlot:2 \n tap @CloseBag \n wait 1.5");
  EXPECT_FALSE(bag.movingItem) << "nothing is left on the pointer";
  // Searches the scene anew at each call, so it also works after the restart below, when the
  // earlier pointers are of no use.
  const auto dropped = [] {
    std::vector<const Parts*> found;
    for (const Parts* part : engine::FindAll<Parts>()) {
      if (part->item.itemName == "toy2" && !part->IsCarried()) found.push_back(part);
    }
    return found;
  };
  // Stops the test here if nothing fell, because the first element is read below.
  ASSERT_EQ(dropped().size(), 1u) << "with no room anywhere it falls before the feet";
  const engine::Vec3 feet = PlayerController::Instance->playerObj.Position();
  EXPECT_LT(glm::distance(dropped()[0]->object.Position(), feet), 1.5f);
  EXPECT_THAT(Cells(), ElementsAre("cloth4", "cloth1", "vase1", "vase2"));

  foundation::SaveManager::Instance->Save();
  Play("wait 0.1 \n restart \n continue \n wait 0.5");
  EXPECT_EQ(dropped().size(), 1u) << "and the night keeps it there";
}

TEST_F(Bag, AProcessorThatDoesNotFitTheBoardNeverStaysInTheCase) {
  bag.AddItem(ItemCalled("cpu3"), 0);  // of another socket than the case's board
  // The first two taps move cpu1 from the case into the second cell, as cpu3 sits in the first.
  // The next two lift cpu3 and try it in the emptied place, where it is refused and stays on the
  // pointer until escape closes the panel.
  Play(R"(
    walk-to group:case
    press F
    wait 0.3
    tap @cpuSlot
    tap @bagSlot:2
    tap @bagSlot
    tap @cpuSlot
    expect text "motherboard and cpu socket do not match"
    press escape
  )");
  EXPECT_THAT(Cells(), ElementsAre("cpu3", "cpu1", "", ""));
  const auto* _case = engine::FindAll<computer::Case>().front();
  EXPECT_EQ(_case->PartAt(computer::Case::cpu), nullptr);
  EXPECT_EQ(_case->PartAt(computer::Case::mainboard), &ItemCalled("mainboard1"));
}

TEST_F(Bag, TheHandCellBringsItsItemIntoTheHandAfterTwoSeconds) {
  bag.AddItem(ItemCalled("food12"), 45);
  // Waiting 1.9 seconds and then 0.2 more brackets the two-second delay from both sides.
  Play("press inventory \n wait 0.3 \n tap @bagSlot \n tap @HandSlot \n wait 1.9");
  EXPECT_EQ(InHand(), "") << "the hand is still busy";
  Play("wait 0.2");
  EXPECT_EQ(InHand(), "food12");
  EXPECT_EQ(PlayerController::Instance->playerRay->hand.handedItem->durability, 45);

  // Emptying the hand's cell is also given just over two seconds before the carried object is
  // checked.
  Play("tap @HandSlot \n tap @bagSlot:2 \n wait 2.1 \n tap @CloseBag");
  EXPECT_EQ(InHand(), "");
  EXPECT_THAT(Cells(), ElementsAre("", "food12", "", ""));
}

TEST_F(Bag, SwappingTheHandsItemSoundsOnceAndShowsTheNewOneTwoSecondsLater) {
  bag.AddItem(ItemCalled("food12"), 45);
  bag.AddItem(ItemCalled("toy1"), 0);
  Play("press inventory \n wait 0.3 \n tap @bagSlot \n tap @HandSlot \n wait 2.1");
  ASSERT_EQ(InHand(), "food12");
  // Kept for its address alone. It is compared at the end and not dereferenced, since the object
  // is gone by then.
  const Parts* before = PlayerController::Instance->playerRay->hand.handedItem.Get();

  // Puts toy1 into the hand's cell and leaves food12 on the pointer, where it stays until the bag
  // is closed.
  Play("tap @bagSlot:2 \n tap @HandSlot");
  EXPECT_THAT(LastSound(), testing::StartsWith("handbag"));
  // Taken right after the swap. Finding the same list 2.1 seconds later shows that nothing sounded
  // when the new object appeared.
  const std::vector<std::string_view> heard = engine::Audio::Instance->RecentSounds();
  Play("wait 1.9");
  EXPECT_EQ(InHand(), "food12") << "the hand is still busy";
  Play("wait 0.2");
  EXPECT_EQ(InHand(), "toy1");
  EXPECT_EQ(engine::Audio::Instance->RecentSounds(), heard) << "the swap sounded once, as it began";
  for (const Parts* part : engine::FindAll<Parts>()) EXPECT_NE(part, before) << "the old one is gone";
  Play("tap @CloseBag \n wait 0.5");
  EXPECT_THAT(Cells(), testing::Contains("food12"));
  EXPECT_EQ(InHand(), "toy1");
}

TEST_F(Bag, DeletingTakesFromTheHandFirst) {
  bag.AddItem(ItemCalled("food12"), 0);
  // Picks a second food12 up from the world, so one lies in the bag and one in the hand.
  Play("spawn item:food12 \n look-at item:food12 \n press E \n wait 0.1");
  ASSERT_EQ(InHand(), "food12");
  EXPECT_TRUE(bag.ThisItemInInventory("food12"));

  bag.DeleteItem("food12");
  EXPECT_EQ(Held(), "");
  // A tenth of a second is far below the two-second delay of a swap: deleting does not wait for
  // it.
  Play("wait 0.1");
  EXPECT_EQ(InHand(), "") << "its model goes at once";
  EXPECT_THAT(Cells(), ElementsAre("food12", "", "", ""));

  bag.DeleteItem("food12");
  // By now neither hand nor bag holds one, so this call must change nothing.
  bag.DeleteItem("food12");
  EXPECT_THAT(Cells(), ElementsAre("", "", "", ""));
  EXPECT_FALSE(bag.ThisItemInInventory("food12"));
}

TEST_F(Bag, SkillsWidenTheBagWhenTheGameIsEnteredAgain) {
  const struct {
    std::string_view skill;
    std::size_t cells;
  } cases[] = {{"", 4}, {"inventoryskill1", 5}, {"inventoryskill3", 7}, {"inventoryskill4", 8}};
  for (const auto& [skill, cells] : cases) {
    // Skills set in earlier rows stay set, so the last row runs with all three. The bag's size is
    // checked only after the restart.
    if (!skill.empty()) engine::Key<int>(skill).Set(50);
    foundation::SaveManager::Instance->Save();
    Play("restart \n continue");
    EXPECT_EQ(std::size(Bag::Cells()), cells) << skill;
  }
}

TEST_F(Bag, CellsAreSavedByTheNightAndAnEmptyOneLeavesItsCellAlone) {
  bag.AddItem(ItemCalled("food12"), 41.5f);
  // Worn cells are filled directly, without the check for the right garment that a tap goes
  // through.
  bag.wearSlots[0]->SetContent({&ItemCalled("cloth4"), 12});
  foundation::SaveManager::Instance->Save();
  // The keys count from 1, so inventorySlots[0] is stored under savemyslot1.
  EXPECT_EQ(engine::Key<std::string>("savemyslot1").Get(), "food12");
  EXPECT_EQ(engine::Key<float>("savemydurability1").Get(), 41.5f);
  // An empty cell is stored as the word "noitem", and loading must turn that back into a null
  // item.
  EXPECT_EQ(engine::Key<std::string>("savemyslot2").Get(), "noitem");

  Play("restart \n continue");
  Inventory& loaded = *Inventory::Instance;
  EXPECT_EQ(loaded.inventorySlots[0]->myItem->itemName, "food12");
  EXPECT_EQ(loaded.inventorySlots[0]->durability, 41.5f);
  EXPECT_EQ(loaded.wearSlots[0]->myItem->itemName, "cloth4");
  EXPECT_EQ(loaded.inventorySlots[1]->myItem, nullptr);
}

}  // namespace
}  // namespace player
