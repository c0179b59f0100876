/*
 * Checks what is left of the player's belongings after a save, a quit and a continued game. Each
 * test changes something in the world, the hand or the bag, restarts, and looks the things up
 * afresh by item name or object name. Whether a save comes before or after the change decides what
 * is tested: a save after it shows that the state is stored whole, and a save before it shows what
 * is recorded at once, without waiting for the next save.
 */
#include "player/items/saved_objects.h"

#include <set>

#include "foundation/day/save_manager.h"
#include "player/bag/container.h"
#include "player/bag/inventory.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "player/player_controller.h"
#include "player/ray/player_ray.h"
#include "tests/game_test_base.h"

namespace player {
namespace {

class SavedBelongings : public MainSceneTest {
 protected:
  // The result of the search is dereferenced unchecked, so the id must be that of an existing
  // item.
  static const Item& ItemCalled(std::string_view id) { return *AllGameObjets::Instance->FindItem(id); }
  // Goes through the instance on each call, so that after a restart it yields the hand of the
  // present player, not of the one before.
  static Hand& TheHand() { return PlayerController::Instance->playerRay->hand; }

  static std::set<std::string> NamesOfAll() {
    std::set<std::string> names;
    for (const Parts* part : engine::FindAll<Parts>()) names.insert(part->object.name);
    return names;
  }

  // Saves first, so the continued game has the present state. Tests that want to lose the latest
  // changes play the restart without this helper.
  void SaveAndContinue() {
    foundation::SaveManager::Instance->Save();
    Play("restart \n continue \n wait 0.5");
  }

  void Spawn(std::string_view item, int count) { Play(fmt::format("spawn item:{} {}", item, count)); }
  /// How many lie or stand in the world.
  static int Loose(std::string_view item) {
    // A carried part is left out, so taking a thing into the hand lowers the count just as eating
    // it does.
    int count = 0;
    for (const Parts* part : engine::FindAll<Parts>())
      count += part->item.itemName == item && !part->IsCarried();
    return count;
  }
};

TEST_F(SavedBelongings, AContainerInTheHandKeepsItsContentsOverTheNight) {
  // An empty name leaves its place empty. The gap in the fridge shows that things come back to
  // their own places and do not close up.
  const struct {
    std::string_view container;
    std::vector<std::string_view> contents;
  } cases[] = {
      {"fridge1", {"food12", "", "food1"}},
      {"wm1", {"cloth1", "cloth4"}},
      {"case1", {"mainboard3", "cpu3"}},
  };
  for (const auto& [container, contents] : cases) {
    SCOPED_TRACE(container);
    Parts& part = AllGameObjets::Instance->Spawn(ItemCalled(container), {});
    auto& places = part.object.Require<Container>().items;
    // Each place gets its own durability, so that mixed-up places would show: in the fridge the
    // first thing has 20 and the third has 22.
    for (std::size_t i = 0; i < contents.size(); ++i) {
      if (!contents[i].empty()) places[i] = {&ItemCalled(contents[i]), 20.0f + i};
    }
    TheHand().Take(part);
    SaveAndContinue();

    const Parts* held = TheHand().handedItem.Get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->item.itemName, container);
    const auto& loaded = held->object.Require<Container>().items;
    for (std::size_t i = 0; i < contents.size(); ++i) {
      EXPECT_EQ(loaded[i].item ? loaded[i].item->itemName : "", contents[i]) << i;
      if (loaded[i]) {
        EXPECT_EQ(loaded[i].durability, 20.0f + i);
      }
    }
    // The next round puts another container into the same hand, so this one has to go first.
    Inventory::Instance->DeleteItem(container);
    game.RunFrames(2);
  }
}

TEST_F(SavedBelongings, WhatIsPutAwayIsWhereTheNightLeftItUntilTheNextButWhatIsEatenIsGoneAtOnce) {
  // The save comes before the taking, and the quit comes without another save. A toy taken to the
  // hand or the bag is therefore back in the world, while food that was eaten stays gone.
  const struct {
    std::string_view item, taking;
    int leftAfterAQuit;
  } cases[] = {
      {"toy1", "press E 2.5", 1},
      {"toy2",
       "press E \n wait 0.3 \n press inventory \n wait 0.3 \n tap @HandSlot \n tap @bagSlot \n wait 2.1 \n "
       "tap @CloseBag",
       1},
      {"food12", "press E \n wait 0.3 \n press F", 0},
  };
  for (const auto& [item, taking, leftAfterAQuit] : cases) {
    SCOPED_TRACE(item);
    Spawn(item, 1);
    foundation::SaveManager::Instance->Save();
    Play(fmt::format("look-at item:{} \n {} \n wait 0.5", item, taking));
    // Proves that the taking worked; otherwise a thing that was never touched would pass as one
    // that came back.
    ASSERT_EQ(Loose(item), 0);
    Play("restart \n continue \n wait 0.5");
    EXPECT_EQ(Loose(item), leftAfterAQuit);
  }
}

TEST_F(SavedBelongings, AStoredObjectPutDownOrThrownIsStoredWhereItWentAtOnce) {
  // The far-off point stands for a toy that is nowhere in the world. If the toy is missing after
  // the restart, its distance from where it was put is far over the limit, and the check fails.
  const auto where = [] {
    for (const Parts* part : engine::FindAll<Parts>()) {
      if (part->item.itemName == "toy1" && !part->IsCarried()) return part->object.Position();
    }
    return engine::Vec3(-1000);
  };
  // What is thrown is stored as it leaves the hand, and falls from there in the continued game.
  const struct {
    std::string_view letGo;
    // The greatest distance allowed between the place before the quit and the place after it. A
    // thrown toy falls a second time and may roll elsewhere, so it gets more room.
    float from;
  } cases[] = {{"press Build \n turn 40 0 \n press Build", 0.05f}, {"press Throw", 2}};
  for (const auto& [letGo, from] : cases) {
    SCOPED_TRACE(letGo);
    Spawn("toy1", 1);
    foundation::SaveManager::Instance->Save();
    const engine::Vec3 stored = where();
    Play(fmt::format("look-at item:toy1 \n press E \n wait 0.3 \n {} \n wait 2", letGo));
    const engine::Vec3 moved = where();
    // The toy must have gone clearly away from its saved place, or the last check could not tell
    // the two apart.
    ASSERT_GT(glm::distance(moved, stored), 0.5f);
    Play("restart \n continue \n wait 2");
    EXPECT_LT(glm::distance(where(), moved), from);
    EXPECT_GT(glm::distance(where(), stored), 0.5f) << "not where it lay at the night";
    // Clears the toy away, so that in the next round the search finds only the newly spawned one.
    for (Parts* part : engine::FindAll<Parts>()) {
      if (part->item.itemName == "toy1") part->Discard();
    }
  }
}

TEST_F(SavedBelongings, EveryObjectMadeHasANameThatNoOtherEverHad) {
  // Collects every name seen during the test, including those of objects that the quit loses.
  std::set<std::string> everyName = NamesOfAll();
  Spawn("toy1", 3);
  Play("spawn item:food12 \n look-at item:food12 \n press E \n wait 0.1");
  foundation::SaveManager::Instance->Save();
  Spawn("vase1", 2);  // made after the night, so lost by the quit; their keys are written all the same
  const std::set<std::string> beforeQuit = NamesOfAll();
  everyName.insert(beforeQuit.begin(), beforeQuit.end());
  Play("restart \n continue \n wait 0.5");

  for (int round = 0; round < 2; ++round) {
    // Taken before anything new is made: names that came with the saved game may be known already,
    // all others must be new.
    const std::set<std::string> loaded = NamesOfAll();
    Spawn("toy2", 4);
    Play("press inventory \n wait 0.3 \n tap @HandSlot \n tap @bagSlot \n wait 2.1 \n tap @CloseBag");
    // The toy enters the bag as an item, without an object in the world. Bringing it to the hand
    // calls for an object, so this way of making one is tested beside spawning.
    Inventory::Instance->AddItem(ItemCalled("toy3"), 0);
    Play("press inventory \n wait 0.3 \n tap @bagSlot:2 \n tap @HandSlot \n wait 2.1 \n tap @CloseBag");
    // A vase lost by the quit still holds its name here, so a new toy that got the same name would
    // fail.
    for (const std::string& name : NamesOfAll()) {
      if (!loaded.contains(name)) {
        EXPECT_FALSE(everyName.contains(name)) << name << " is taken";
      }
      everyName.insert(name);
    }
    EXPECT_EQ(TheHand().handedItem->item.itemName, "toy3");
    // The second round starts from a save that holds the objects of the first, so names must stay
    // new over repeated loads.
    SaveAndContinue();
  }
}

}  // namespace
}  // namespace player
