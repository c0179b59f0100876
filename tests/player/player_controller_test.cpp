/*
 * Checks how the player controller deals with panels, the pause, the open bag and the saved place
 * of the player. Escape and the pause button first close what can be closed, and pause the game
 * only when nothing is left to close. The place goes through the store: SavePlayer writes it and
 * LoadPlayer reads it back, and a place without ground is turned down.
 */
#include "player/player_controller.h"

#include <limits>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "player/bag/inventory.h"
#include "player/items/all_game_objets.h"
#include "player/ray/player_ray.h"
#include "tests/game_test_base.h"

namespace player {
namespace {

using engine::Object;
using engine::Vec3;

class Controller : public MainSceneTest {
 protected:
  PlayerController& controller = *PlayerController::Instance;
};

TEST_F(Controller, EscapeClosesOnePanelAPressInOrderAndThenPauses) {
  Object& root = engine::SceneRoot();
  Object &bar = root.AddChild("bar"), &first = root.AddChild("first"), &second = root.AddChild("second");
  // These three replace the panels of the scene. The bar has no way to close and holds the first
  // panel back through waitsFor, while the second is free to close.
  controller.panels = std::vector<Panel>{{.object = bar},
                                         {.object = first,
                                          .close = [&] { controller.ClosePanel(first); },
                                          .waitsFor = {&bar},
                                          .keepsOthersShut = false},
                                         {.object = second, .close = [&] { controller.ClosePanel(second); }}};
  controller.Freeze();

  Play("key Escape");
  // The first panel waits for the bar, so the press closes the second. The player is free again
  // although the first is open, because that one does not keep others shut.
  EXPECT_TRUE(first.IsActive() && !second.IsActive() && !controller.freezed);
  EXPECT_FALSE(controller.AllPanelIsClosed());
  bar.SetActive(false);
  // The first panel is still open here, but only the bar stood in the way of this answer.
  EXPECT_TRUE(controller.AllPanelIsClosed());
  Play("press pause");
  EXPECT_FALSE(first.IsActive() || controller.IsPaused());
  EXPECT_TRUE(engine::Input::Instance->allowsMouseLook);

  Play("press pause");
  // Pausing stops the clock and the mouse look but does not set freezed, so the two states have to
  // be asked for separately.
  EXPECT_EQ(engine::Time::Instance->scale, 0);
  EXPECT_FALSE(controller.AllPanelIsClosed() || controller.freezed ||
               engine::Input::Instance->allowsMouseLook);
  EXPECT_THAT(Play("screen"), testing::Not(testing::HasSubstr("@joystick")));
  Play("key Escape");
  EXPECT_EQ(engine::Time::Instance->scale, 1);
}

TEST_F(Controller, WhileTheHandChangesTheBagStaysOpenAndItsCloseButtonWaits) {
  Inventory::Instance->AddItem(*AllGameObjets::Instance->FindItem("toy1"), 0);
  Play("press inventory \n wait 0.3 \n tap @bagSlot \n tap @HandSlot");
  EXPECT_THAT(Play("screen"), testing::HasSubstr("@CloseBag [disabled]"));
  // While the hand changes, Escape cannot close the bag, so it pauses the game over it. The second
  // Escape resumes, and after the wait the button takes the tap.
  Play("key Escape");
  EXPECT_TRUE(controller.IsPaused() && Inventory::Instance->inventoryObj.IsActive());
  Play("key Escape \n wait 2.1 \n tap @CloseBag");
  EXPECT_FALSE(controller.IsPaused() || Inventory::Instance->inventoryObj.IsActive() || controller.freezed);
  EXPECT_EQ(controller.playerRay->hand.handedItem->item.itemName, "toy1");
}

TEST_F(Controller, ALoadedPlayerStandsWhereTheyWereSavedAndWalksAfterHalfASecond) {
  Play("teleport place:park");
  const Vec3 saved = controller.playerObj.Position();
  controller.SavePlayer();
  Play("teleport place:club");

  controller.LoadPlayer();
  // The stick is held back for the first moments after loading, so the place can be compared
  // exactly. The next push must move the player.
  Play("stick 0 -1 0.4");
  EXPECT_EQ(controller.playerObj.Position(), saved);
  Play("stick 0 -1 1");
  EXPECT_GT(glm::distance(controller.playerObj.Position(), saved), 1);
}

TEST_F(Controller, ASavedPlaceWithNoGroundToStandOnLeavesThePlayerWhereTheyAre) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  const Vec3 before = controller.playerObj.Position();
  // Tries the largest numbers a float can hold, a spot deep under the player, and one far outside
  // the town.
  for (const Vec3& saved :
       {Vec3(kLargest), Vec3(-kLargest), Vec3(before.x, -40, before.z), Vec3(9000, 0, 0)}) {
    // Indexing the text picks the letter of the axis, which gives playerPosX, playerPosY and
    // playerPosZ.
    for (int axis = 0; axis < 3; ++axis)
      engine::Store::Instance->Set(fmt::format("playerPos{}", "XYZ"[axis]), saved[axis]);
    controller.LoadPlayer();
    Play("wait 1");
    // Compared with the place before the first round, so small shifts from several loads cannot
    // add up unnoticed.
    EXPECT_LT(glm::distance(controller.playerObj.Position(), before), 0.1f) << saved.x << " " << saved.y;
  }
}

}  // namespace
}  // namespace player
