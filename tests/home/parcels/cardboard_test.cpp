/*
 * Follows a delivered box from its prompt on the screen to the item it leaves behind, and through
 * saving and continuing. Parcels delivers a box to a numbered point and, while records last, ties
 * it to one in the store. Cardboard carries the item until the box is opened, when a loose Parts
 * object takes its place. The tests count boxes and loose parts to see that nothing is lost or
 * doubled.
 */
#include "home/parcels/cardboard.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/stage.h"
#include "engine/store/key.h"
#include "foundation/day/save_manager.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "player/player_controller.h"
#include "player/ray/player_ray.h"
#include "player/ray/trigger_point.h"
#include "tests/game_test_base.h"

namespace home {
namespace {

using testing::HasSubstr;

class Parcel : public MainSceneTest {
 protected:
  static const player::Item& ItemOf(std::string_view id) {
    return *player::AllGameObjets::Instance->FindItem(id);
  }
  static int Loose(std::string_view id) {
    int count = 0;
    // The comparison adds 1 for each part with this id and 0 for the others, wherever it lies in
    // the scene.
    for (const auto* part : engine::FindAll<player::Parts>()) count += part->item.itemName == id;
    return count;
  }
  void SaveAndContinue() {
    foundation::SaveManager::Instance->Save();
    Play("wait 0.1\nrestart\ncontinue\nwait 0.1");
  }
  // Records are numbered from 1. One held by a box reads 20, and one that was freed adds nothing
  // to the sum.
  static int InUse(int record) {
    return engine::Key<int>{"bool"}.Of("CardboardSaver" + std::to_string(record)).Get();
  }
};

TEST_F(Parcel, ABoxIsOpenedFromAfarAndLeavesItsItemWhereItStood) {
  Cardboard& box = Parcels::Instance->DeliverHome(ItemOf("lamp2"), 2);
  // Copied, because the box is gone by the time the item's place is compared with it.
  const engine::Vec3 where = box.object.Position();
  Play("wait 0.5");
  const std::string seen = Play("walk-to tag:cardboard\nscreen");
  EXPECT_THAT(seen, HasSubstr("Press to open cardboard box"));
  EXPECT_THAT(seen, HasSubstr("Toadstool Lamp"));
  Play("press E\nwait 0.5");
  EXPECT_TRUE(engine::FindAll<Cardboard>().empty());
  ASSERT_EQ(Loose("lamp2"), 1);
  for (const auto* part : engine::FindAll<player::Parts>()) {
    if (part->item.itemName == "lamp2") {
      EXPECT_LT(glm::distance(part->object.Position(), where), 1.6f);
    }
  }
}

TEST_F(Parcel, OpeningABoxTakesNothingThatLiesAtTheFeet) {
  Parcels::Instance->DeliverHome(ItemOf("lamp2"), 2);
  Play("wait 0.5\nwalk-to tag:cardboard");
  player::PlayerController& controller = *player::PlayerController::Instance;
  // Lands 0.6 in front of the player's feet. The two lines after it finish it as a placed thing,
  // so it can be picked up like any other.
  player::Parts& toy = player::AllGameObjets::Instance->Spawn(
      ItemOf("toy1"), {controller.playerObj.ToWorld({0, 0.05f, 0.6f}), {}});
  toy.builded = true;
  toy.BuildCompleted(false);
  Play("wait 0.5\nlook-at tag:cardboard");
  // Makes sure the toy really is within reach. Without that, the missing prompt below would prove
  // nothing about which of the two wins.
  ASSERT_EQ(controller.playerRay->triggerPoint.currentPart.Get(), &toy);
  const std::string seen = Play("screen");
  EXPECT_THAT(seen, HasSubstr("Press to open cardboard box"));
  EXPECT_THAT(seen, testing::Not(HasSubstr("Press to get it in your hand.")));

  Play("press E\nwait 0.5");
  EXPECT_TRUE(engine::FindAll<Cardboard>().empty());
  EXPECT_FALSE(controller.playerRay->hand.handedItem) << "one press does one thing";
  EXPECT_EQ(Loose("toy1"), 1);
}

TEST_F(Parcel, ABoxIsNamedLitAndOfferedFromTwiceTheReachEvenWhileThePlayerIsBusy) {
  Cardboard& box = Parcels::Instance->DeliverHome(ItemOf("lamp2"), 2);
  // Walks backwards for a while and looks at the box again. The distance is asserted next, so that
  // the prompt is known to be read from afar.
  Play("wait 0.5\nwalk-to tag:cardboard\nstick 0 -1 1.5\nlook-at tag:cardboard");
  const engine::Object& eye = player::PlayerController::Instance->playerCamera.object;
  ASSERT_GT(glm::distance(eye.Position(), box.object.Position()), 3.2f);
  const engine::Outline& outline = box.object.Require<engine::Outline>();
  std::string seen = Play("screen");
  EXPECT_THAT(seen, HasSubstr("Press to open cardboard box"));
  EXPECT_THAT(seen, HasSubstr("Toadstool Lamp"));
  EXPECT_TRUE(outline.IsEnabled());

  // A frozen player is busy with something else, yet the box must keep its prompt and its outline.
  player::PlayerController::Instance->Freeze();
  seen = Play("wait 0.3\nscreen");
  EXPECT_THAT(seen, HasSubstr("Press to open cardboard box"));
  EXPECT_TRUE(outline.IsEnabled());
  player::PlayerController::Instance->freezed = false;

  Play("turn 0 -70\nwait 0.1");
  EXPECT_FALSE(outline.IsEnabled()) << "the light goes with the look";
}

TEST_F(Parcel, AnUnopenedBoxComesBackWithItsContentAndAnOpenedOneAsItsContent) {
  Parcels::Instance->DeliverHome(ItemOf("food5"), 1);
  Cardboard& opened = Parcels::Instance->DeliverHome(ItemOf("food6"), 3);
  Play("wait 0.5");
  SaveAndContinue();
  EXPECT_EQ(InUse(1), 20);
  EXPECT_EQ(InUse(2), 20);

  auto boxes = engine::FindAll<Cardboard>();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->cardboardItem->itemName, "food5") << "known from the first frame";
  // Either box may be the nearest, so both foods are counted together. The count before opening
  // covers food that already lay in the scene.
  const auto contents = [] { return Loose("food5") + Loose("food6"); };
  const int before = contents();
  Play("walk-to tag:cardboard\npress E\nwait 0.3");
  EXPECT_EQ(engine::FindAll<Cardboard>().size(), 1u);
  // Two records at 20 each made 40, so a sum of 20 means that just one of them was freed.
  EXPECT_EQ(InUse(1) + InUse(2), 20) << "the opened box frees its record at once";
  (void)opened;

  // Nothing is saved between the opening and this restart, so the opening itself must have stored
  // the item and given up the box.
  Play("restart\ncontinue\nwait 0.1");
  EXPECT_EQ(engine::FindAll<Cardboard>().size(), 1u) << "an opened box does not come back";
  EXPECT_EQ(contents(), before + 1) << "but what it held does, though no night has saved it";
}

TEST_F(Parcel, BeyondTheRecordsBoxesStillWorkButAreNotKept) {
  // Takes up every record, going round points 1 to 6: the seventh box goes to point 1 again.
  for (int i = 0; i < Parcels::kRecords; ++i) Parcels::Instance->DeliverHome(ItemOf("food1"), i % 6 + 1);
  Cardboard& extra = Parcels::Instance->DeliverHome(ItemOf("food2"), 7);
  // No record is left for this box. It still knows its item, so it can be opened in this run.
  EXPECT_EQ(extra.saveSlot, nullptr);
  EXPECT_EQ(extra.cardboardItem->itemName, "food2");
}

}  // namespace
}  // namespace home
