/*
 * Checks how objects get from the floor into the hand or the bag, depending on how long the key is
 * held. A short tap fills the hand, a long hold fills the bag, and a press between the two does
 * nothing. The target is what the view ray meets or, failing that, what the trigger point finds
 * before the feet. PutDown and EmptyHands set up and clear the state around each attempt.
 */
#include "player/hand/taking.h"

#include "engine/store/key.h"
#include "player/bag/inventory.h"
#include "player/items/all_game_objets.h"
#include "player/ray/player_ray.h"
#include "player/ray/trigger_point.h"
#include "tests/game_test_base.h"
#include "tests/player/bare_room.h"

namespace player {
namespace {

using testing::HasSubstr;
using testing::Not;

class Taking : public MainSceneTest {
 protected:
  Taking() { StandInBareRoom(game); }

  /// Puts one on the floor, placed, at that distance before the feet.
  Parts& PutDown(std::string_view item, float ahead = 1.4f) {
    Parts& part = AllGameObjets::Instance->Spawn(*AllGameObjets::Instance->FindItem(item),
                                                 {controller.playerObj.ToWorld({0, 0.05f, ahead}), {}});
    // Set before SaveItem, so that the object is stored and treated as placed.
    part.builded = true;
    part.SaveItem();
    part.BuildCompleted(false);
    game.RunSeconds(0.5f);
    return part;
  }

  std::string Held() const { return ray.hand.handedItem ? ray.hand.handedItem->item.itemName : ""; }
  static std::string FirstInBag() {
    const Item* item = Inventory::Instance->inventorySlots[0]->myItem;
    return item ? item->itemName : "";
  }
  void EmptyHands() {
    // DeleteItem takes from the hand first, so this removes the carried item even when the bag
    // holds another of its kind.
    if (ray.hand.handedItem) Inventory::Instance->DeleteItem(ray.hand.handedItem->item);
    for (Slot* slot : Inventory::Instance->inventorySlots) slot->SetContent({});
    // Gives the carried object time to disappear before the next attempt.
    game.RunSeconds(0.6f);
  }

  PlayerController& controller = *PlayerController::Instance;
  PlayerRay& ray = *controller.playerRay;
};

TEST_F(Taking, ATapTakesIntoTheHandAndAHoldIntoTheBagSoonerWithTheHandSkills) {
  // The rows close in on each limit. Without a skill, 0.15 seconds is a tap and 0.25 no longer
  // one, and the bag takes over between 2.12 and 2.3. The skills bring that down to between 0.8
  // and 0.95, while the tap stays as it was.
  const struct {
    int skill;
    float seconds;
    std::string_view hand, bag;
  } cases[] = {
      {0, 0.15f, "toy1", ""}, {0, 0.25f, "", ""},     {0, 2.12f, "", ""},     {0, 2.3f, "", "toy1"},
      {1, 1.46f, "", ""},     {1, 1.62f, "", "toy1"}, {2, 1.13f, "", ""},     {2, 1.28f, "", "toy1"},
      {3, 0.8f, "", ""},      {3, 0.95f, "", "toy1"}, {3, 0.15f, "toy1", ""},
  };
  for (const auto& [skill, seconds, hand, bag] : cases) {
    SCOPED_TRACE(fmt::format("skill {} for {} s", skill, seconds));
    // Clears all three levels first, so that just the one from this row counts.
    for (int level = 1; level <= 3; ++level) engine::Key<int>(fmt::format("fasthandskill{}", level)).Set(0);
    if (skill > 0) engine::Key<int>(fmt::format("fasthandskill{}", skill)).Set(50);
    // Called after the keys change, so that the new skill applies to the hold that follows.
    ray.taking.SetHandSeped();
    PutDown("toy1");
    Play(fmt::format("look-at item:toy1 \n press E {}", seconds));
    EXPECT_EQ(Held(), hand);
    EXPECT_EQ(FirstInBag(), bag);
    if (!bag.empty() || !hand.empty()) {
      EXPECT_EQ(LastSound(), bag.empty() ? "takeHand" : "takeInventory");
    }
    EmptyHands();
    // In rows where nothing is taken the toy stays on the floor, and the next look-at could find
    // it instead of the new one.
    for (Parts* part : engine::FindAll<Parts>()) {
      if (part->item.itemName == "toy1") part->Discard();
    }
  }
}

TEST_F(Taking, ALockedOrOutOfReachObjectIsRefusedByTheTapButNotByTheHold) {
  Parts& lamp = PutDown("lamp2");
  Play("look-at item:lamp2 \n press lock");
  EXPECT_TRUE(lamp.locked);
  Play("press E");
  EXPECT_THAT(Play("screen"), HasSubstr("You must unlock the item first"));
  EXPECT_EQ(Held(), "");
  // A hold of 2.3 seconds is past the limit without skills, and the lock does not stop it.
  Play("wait 2.5 \n press E 2.3");
  EXPECT_EQ(FirstInBag(), "lamp2") << "a locked object still goes into the bag";

  Parts& vase = PutDown("vase1");
  vase.locked = true;
  // The vase is now locked and the hand is full, so the message shows which reason is checked
  // first.
  Inventory::Instance->HandSlot.SetContent({AllGameObjets::Instance->FindItem("toy1"), 0});
  Play("look-at item:vase1 \n press E");
  EXPECT_THAT(Play("screen"), HasSubstr("I already carry things in my hand")) << "the hand is asked first";
  Inventory::Instance->HandSlot.SetContent({});

  for (Slot* slot : Inventory::Instance->inventorySlots) {
    // Fills each cell and leaves the hand empty, so only the lack of room can refuse the hold.
    slot->SetContent({AllGameObjets::Instance->FindItem("toy2"), 0});
  }
  Play("wait 2.5 \n press E 2.3");
  EXPECT_THAT(Play("screen"), HasSubstr("I can't carry more items"));
  EXPECT_FALSE(vase.object.IsDoomed());
}

TEST_F(Taking, OnlyAPlacedObjectOffersItsUse) {
  PutDown("toilet1");
  EXPECT_THAT(Play("look-at item:toilet1 \n screen"), HasSubstr("Press to make your toilet"));
  // Throwing makes it an object that is not placed, so it can be taken but no longer used.
  Play("press E \n wait 0.1 \n press Throw \n wait 2");
  const std::string thrown = Play("look-at item:toilet1 \n screen");
  EXPECT_THAT(thrown, HasSubstr("Press to get it in your hand."));
  EXPECT_THAT(thrown, Not(HasSubstr("Press to make your toilet")));
}

TEST_F(Taking, WhatLiesBeforeTheFeetCanBeTakenWithoutAimingAtIt) {
  Parts& toy = PutDown("toy1", 0.6f);
  // The view now meets the wall, so only the trigger point can find the toy, which lies closer
  // than PutDown's usual distance.
  controller.cameraController.SetAngles({0, 0});  // at the wall
  Play("wait 0.1");
  ASSERT_EQ(ray.triggerPoint.currentPart, &toy);
  const std::string screen = Play("screen");
  EXPECT_THAT(screen, HasSubstr("Press to get it in your hand."));
  EXPECT_THAT(screen, Not(HasSubstr("Rubber Duck"))) << "it is not named";
  Play("press E");
  EXPECT_EQ(Held(), "toy1");

  Play("press Throw \n wait 2");
  controller.cameraController.SetAngles({-60, 0});  // at the sky
  PutDown("toy2", 0.6f);
  // The hold works through the trigger point just as the tap did.
  Play("press E 2.3");
  EXPECT_EQ(FirstInBag(), "toy2");

  // Something that is no belonging pushes in front of it until it goes.
  Parts& vase = PutDown("vase1", 0.7f);
  engine::Object& ball = engine::SceneRoot().AddChild("ball");
  ball.SetPosition(controller.playerObj.ToWorld({0.2f, 0.3f, 0.6f}));
  ball.Add<engine::Collider>(engine::ColliderPiece{engine::SphereShape{0.1f}});
  // Kinematic, so the ball hangs where it is put and does not roll away.
  ball.Add<engine::Body>(1.0f).SetKinematic(true);
  Play("wait 0.1");
  EXPECT_FALSE(ray.triggerPoint.currentPart);
  ball.Destroy();
  Play("wait 0.1");
  // The vase is found again although neither it nor the player has moved.
  EXPECT_EQ(ray.triggerPoint.currentPart, &vase);

  // The vase is still in reach, so the missing hint is due to the freeze alone.
  controller.Freeze();
  EXPECT_THAT(Play("wait 0.5 \n screen"), Not(HasSubstr("Press to get it in your hand.")));
}

}  // namespace
}  // namespace player
