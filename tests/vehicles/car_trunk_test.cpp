/*
 * Checks what the old car's trunk holds in a new game, how its places are stored and found again,
 * how miners are counted and how its panel opens and closes. The first tests write straight into
 * items, while the last one walks up to the trunk as a player does.
 */
#include "vehicles/car_trunk.h"

#include "engine/scene/stage.h"
#include "engine/store/key.h"
#include "foundation/day/save_manager.h"
#include "player/items/all_game_objets.h"
#include "tests/game_test_base.h"

namespace vehicles {
namespace {

class Trunk : public MainSceneTest {
 protected:
  static CarTrunk& OldCar() { return *engine::FindAll<CarTrunk>().front(); }
  // Stored places count from 1 and items from 0, so Stored(12) belongs to items[11].
  static std::string Stored(int place) {
    return engine::Key<std::string>{"dadyCarsaveslot"}.Numbered(place).Get();
  }
};

TEST_F(Trunk, ANewGameFindsTheKeyboardAndMouseAndAContinueFindsWhatWasLeft) {
  CarTrunk& trunk = OldCar();
  ASSERT_TRUE(trunk.items[0] && trunk.items[1]);
  EXPECT_EQ(trunk.items[0].item->itemName, "keyboard1");
  EXPECT_EQ(trunk.items[1].item->itemName, "mouse1");

  // Empties the first place and fills the last one checked, so that both a removal and an addition
  // have to survive the save.
  trunk.items[0] = {};
  trunk.items[11] = {player::AllGameObjets::Instance->FindItem("food1"), 0};
  foundation::SaveManager::Instance->Save();
  EXPECT_EQ(Stored(1), "empty");
  EXPECT_EQ(Stored(2), "mouse1");
  EXPECT_EQ(Stored(12), "food1");
  for (int place = 3; place <= 11; ++place) EXPECT_EQ(Stored(place), "empty");

  Play("wait 0.1\nrestart\ncontinue\nwait 1");
  // The restart builds the scene anew, so the trunk has to be looked up again. The earlier
  // reference must not be used from here on.
  CarTrunk& again = OldCar();
  EXPECT_FALSE(again.items[0]) << "what was taken out does not come back";
  EXPECT_EQ(again.items[1].item->itemName, "mouse1");
  EXPECT_EQ(again.items[11].item->itemName, "food1");
}

TEST_F(Trunk, ItCountsTheMinersThatItHolds) {
  const auto* miner = player::AllGameObjets::Instance->FindItem("miner1");
  CarTrunk& trunk = OldCar();
  EXPECT_EQ(trunk.GetCarTrunkMinerCount(), 0);
  trunk.items[4] = {miner, 0};
  trunk.items[9] = {miner, 0};
  EXPECT_EQ(trunk.GetCarTrunkMinerCount(), 2);
}

TEST_F(Trunk, OpeningItShowsItsContentsBesideTheBagAndCompletesTheQuest) {
  Play(R"(
    walk-to tag:cartrunk
    expect text "Press to open trunk"
    press E
    until 1 text "Trunk"
    expect key qvdquest2 == 50
  )");
  // Looks through the recent sounds and not just the last one, as another may follow the opening.
  EXPECT_THAT(engine::Audio::Instance->RecentSounds(), testing::Contains("openCarTrunk"));
  EXPECT_TRUE(CarTrunkManager::Instance->panel.IsActive());
  Play("press escape\nwait 0.5");
  EXPECT_FALSE(CarTrunkManager::Instance->panel.IsActive());
  EXPECT_EQ(LastSound(), "closeCarTrunk");
}

}  // namespace
}  // namespace vehicles
