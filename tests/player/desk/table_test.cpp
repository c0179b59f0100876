/*
 * Puts items on the first desk and checks which object the desk records for each kind of
 * equipment. A place belongs to the first object of its kind until that very object leaves, and
 * only placed objects count. The desk takes notice while the game runs, so seconds or frames pass
 * before a place is read.
 */
#include "player/desk/table.h"

#include "foundation/day/save_manager.h"
#include "player/items/all_game_objets.h"
#include "tests/game_test_base.h"

namespace player {
namespace {

using engine::Vec3;

class Desk : public MainSceneTest {
 protected:
  // Searches anew at each call, so it finds the right desk after a restart too. The scene must
  // hold at least one.
  static Table& FirstDesk() { return *engine::FindAll<Table>().front(); }

  /// Puts one down on the desk's top, placed as building mode places it.
  Parts& PutOnDesk(std::string_view item, float along) {
    const Table& desk = FirstDesk();
    const Vec3 spot = desk.object.ToWorld({along, 0.8f, 0.1f});
    Parts& part = AllGameObjets::Instance->Spawn(*AllGameObjets::Instance->FindItem(item), {spot, {}});
    // The flag is set before SaveItem so that the object is stored as a placed one.
    part.builded = true;
    part.SaveItem();
    part.BuildCompleted(false);
    game.RunSeconds(1);
    return part;
  }

  static std::string IdAt(const engine::Ref<Parts>& place) { return place ? place->item.itemName : "none"; }
};

TEST_F(Desk, ItKnowsItsEquipmentAgainAfterAContinue) {
  PutOnDesk("keyboard1", -0.2f);
  PutOnDesk("mouse1", 0.2f);
  PutOnDesk("microphone1", 0.45f);
  const auto places = [] {
    const Table& desk = FirstDesk();
    return std::vector{IdAt(desk._case),  IdAt(desk._screen),     IdAt(desk._keyboard),
                       IdAt(desk._mouse), IdAt(desk._microphone), IdAt(desk._chair)};
  };
  // The case, the screen and the chair are already there when the scene starts. Only the other
  // three are put down here.
  const std::vector<std::string> equipped{"case1", "screen1", "keyboard1", "mouse1", "microphone1", "chair1"};
  ASSERT_EQ(places(), equipped);

  foundation::SaveManager::Instance->Save();
  Play("restart \n continue \n wait 0.5");
  EXPECT_EQ(places(), equipped);
}

TEST_F(Desk, TheFirstOfAKindKeepsItsPlaceUntilItGoes) {
  Parts& first = PutOnDesk("keyboard1", -0.3f);
  Parts& second = PutOnDesk("keyboard1", 0.1f);
  Table& desk = FirstDesk();
  ASSERT_EQ(desk._keyboard, &first);

  // The desk must compare the leaving object itself, as both keyboards are the same item.
  second.Discard();
  game.RunFrames(2);
  EXPECT_EQ(desk._keyboard, &first) << "another of the same kind leaving does not empty the place";
  first.Discard();
  game.RunFrames(2);
  EXPECT_FALSE(desk._keyboard);
  PutOnDesk("keyboard2", 0);
  EXPECT_EQ(IdAt(desk._keyboard), "keyboard2");
}

TEST_F(Desk, WhatIsNotPlacedIsNotTaken) {
  Parts& thrown = AllGameObjets::Instance->Spawn(*AllGameObjets::Instance->FindItem("mouse1"),
                                                 {FirstDesk().object.ToWorld({0, 0.9f, 0.1f}), {}});
  // Its builded flag is not set here, so it merely drops onto the desk top.
  thrown.ColliderOn();
  game.RunSeconds(2);
  EXPECT_FALSE(FirstDesk()._mouse);
}

}  // namespace
}  // namespace player
