/*
 * Plays the dog's life through the running main scene: scripted input goes in through Play, and
 * the results are read from the dog's fields, the stored keys and the text on the screen. The
 * helpers of the fixture build on one another, from buying at the shop, through going home, to
 * opening the panel and saving. Tests often set hunger, health or energy directly and then let the
 * game run for seconds, so their numbers depend on how fast those values change. Path tests ask
 * the navigation ground itself, and the closing test parses walk data with no scene at all.
 */
#include "home/pets/dog.h"

#include "engine/animation/animator.h"
#include "engine/data/data_files.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/component_kinds.h"
#include "engine/scene/stage.h"
#include "engine/store/key.h"
#include "foundation/day/save_manager.h"
#include "home/house/door.h"
#include "home/pets/animal_walk_manager.h"
#include "home/pets/dog_manager.h"
#include "player/bag/inventory.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "player/player_controller.h"
#include "player/town/item_info.h"
#include "tests/game_test_base.h"
#include "vehicles/car_manager.h"
#include "vehicles/rear_wheel_drive.h"

namespace home {
namespace {

using engine::Key;
using testing::HasSubstr;
using testing::Not;

// Given to GroundFor, so that the path queries below are answered for a body of this width and
// height.
constexpr engine::AgentSize kDogSize{.radius = 0.25f, .height = 0.6f};

// The accessors search the scene at each call. After SaveAndContinue, call them again instead of
// using a Dog reference taken before it, since the scene has been restarted.
class Dogs : public MainSceneTest {
 protected:
  static Dog& Beagle() { return engine::SceneRoot().Find<Dog>("PetBeagle"); }
  static BuyableDog& ShopBeagle() { return engine::SceneRoot().Find<BuyableDog>("ShopBeagle"); }
  static std::string Stored(std::string_view key) { return Key<std::string>{key}.Get(); }

  /// Bought from its panel, as a player would, but for the walk to the shop.
  Dog& Buy(const std::string& name = "Rex") {
    // 1000 is well above the price of 300, so a purchase here cannot fail for want of cash. The
    // name is put inside a quoted string of the script, so it must not contain a double quote
    // itself.
    Play("set money float 1000\nteleport name:ShopBeagle\npress E\nwait 0.5\ntap @dogNameInput\ntype \"" +
         name + "\"\ntap @DogBuyCompleted\nwait 0.5");
    return Beagle();
  }

  /// Home, with the player.
  Dog& BuyAndGoHome() {
    Dog& dog = Buy();
    Play("teleport name:Spawn");
    // The teleport moves the player alone. The dog is moved through its navigation agent, to the
    // first walk point of home 1, so that agent and body stay together.
    dog.agent.Warp(AnimalWalkManager::Instance->WalkPositions(1).front());
    Play("wait 0.2");
    return dog;
  }

  void OpenPanel(Dog& dog) {
    DogManager::Instance->OpenDogPanel(dog);
    Play("wait 0.5");
  }

  void SaveAndContinue() {
    // The save must come before the restart, because continue brings back what was stored, not
    // what the dog's fields held.
    foundation::SaveManager::Instance->Save();
    Play("wait 0.1\nrestart\ncontinue\nwait 0.5");
  }

  static const player::Item& ItemOf(std::string_view id) {
    return *player::AllGameObjets::Instance->FindItem(id);
  }
};

TEST_F(Dogs, IsBoughtByTouchWithANameAndCashAndKeptAtOnce) {
  // 299 is one short of the price, yet the first two attempts complain about the name: the name is
  // checked before the cash.
  Play("set money float 299\nteleport name:ShopBeagle\npress E\nwait 0.5");
  EXPECT_THAT(Play("screen"), HasSubstr("$300"));
  Play("tap @DogBuyCompleted\nwait 0.2");
  EXPECT_THAT(Play("screen"), HasSubstr("You must give the dog a name"));
  // Three spaces count as no name, so the length alone does not decide.
  Play("wait 2\ntap @dogNameInput\ntype \"   \"\ntap @DogBuyCompleted\nwait 0.2");
  EXPECT_THAT(Play("screen"), HasSubstr("You must give the dog a name"));
  Play("wait 2\ntap @dogNameInput\ntype \"Rex\"\ntap @DogBuyCompleted\nwait 0.2");
  EXPECT_THAT(Play("screen"), HasSubstr("There's no money in your pocket"));
  EXPECT_FALSE(Beagle().object.IsActive());

  // The name typed before is still in the field, so just the money changes. Exactly 300 is enough
  // and leaves 0.
  Play("wait 2\nset money float 300\ntap @DogBuyCompleted\nwait 0.2");
  EXPECT_FLOAT_EQ(Key<float>{"money"}.Get(), 0);
  EXPECT_TRUE(Beagle().object.IsActive());
  EXPECT_FALSE(ShopBeagle().object.IsActive());
  EXPECT_FALSE(DogManager::Instance->dogOpenPanelObj.IsActive());
  EXPECT_FALSE(player::PlayerController::Instance->freezed);
  // Kept in the frame of the payment.
  EXPECT_EQ(Stored("dogisbuyedPetBeagle"), "Buyed");
  // Each key ends in the name of its own object, so the pet and the shop dog are stored apart. No
  // Save has been called yet: the purchase itself writes them.
  EXPECT_EQ(Stored("buyeabledogisbuyedShopBeagle"), "dogbuyed");
  EXPECT_EQ(Stored("dognamePetBeagle"), "Rex");
  EXPECT_EQ(Beagle().dogName, "Rex");
  EXPECT_THAT(Play("screen"), HasSubstr("@whistleButton"));
}

TEST_F(Dogs, ANameIsShownAsTypedAndCutAtSixteenLetters) {
  Play("wait 4");  // until the crosshair shows
  // The tags count as letters: "<b>Rex</b>" takes 10, " the " brings it to 15, and the "v" is the
  // sixteenth. They must also appear on the screen as typed instead of turning the name bold.
  Dog& dog = Buy("<b>Rex</b> the very good boy");
  EXPECT_EQ(dog.dogName, "<b>Rex</b> the v");
  Play("wait 1\nlook-at name:PetBeagle");
  EXPECT_THAT(Play("screen"), HasSubstr("\"<b>Rex</b> the v\""));
  Play("press E\nwait 0.5");
  EXPECT_THAT(Play("screen"), HasSubstr("@dogNamesTxt \"<b>Rex</b> the v\""));
}

TEST_F(Dogs, ItsNameTagFacesTheEyeSquarelyFromTheSideAndFromAbove) {
  Dog& dog = BuyAndGoHome();
  dog.DogCall();
  const engine::Object& tag = dog.object.Find("nameTag");
  const engine::Object& eye = player::PlayerController::Instance->playerCamera.object;
  for (const char* look : {"turn 0 0", "turn 0 -55", "turn 120 10"}) {
    SCOPED_TRACE(look);
    // The player is put back at the dog for each look, because a called dog can move between the
    // rounds.
    Play("teleport name:PetBeagle\n" + std::string(look) + "\nwait 0.1");
    ASSERT_TRUE(tag.IsActive());
    // Read face on, upright on the screen: never edge-on across the dog's back.
    EXPECT_GT(glm::dot(tag.Forward(), -eye.Forward()), 0.99f);
    // Compared with the eye's up, not the world's: with the eye tilted by 55 degrees, a tag that
    // stayed vertical would give about 0.57 and fail. The bound of 0.99 allows some 8 degrees.
    EXPECT_GT(glm::dot(tag.Up(), eye.Up()), 0.99f);
  }
}

TEST_F(Dogs, StarvesAfterItsFoodAndDiesWhenItsHealthIsGone) {
  Dog& dog = Buy();
  // Hunger falls by about 0.1 a second: 99 seconds take 11 to about 1.1, and 3 more take it below
  // 1. Health stays at exactly 100 until then, so starving starts below 1, not at 0.
  dog.hunger = 11;
  game.RunSeconds(99);
  EXPECT_GT(dog.hunger, 1);
  EXPECT_FLOAT_EQ(dog.health, 100);
  game.RunSeconds(3);
  EXPECT_LT(dog.hunger, 1);
  EXPECT_LT(dog.health, 100);

  // Health runs out at about 0.1 a second too: 0.55 leaves some 0.05 after 5 seconds and is gone
  // after the sixth.
  dog.health = 0.55f;
  game.RunSeconds(5);
  EXPECT_FALSE(dog.IsDead());
  game.RunSeconds(1);
  EXPECT_TRUE(dog.IsDead());
  EXPECT_EQ(Stored("dogisbuyedPetBeagle"), "Dead");
}

TEST_F(Dogs, ADeadDogStaysDeadWhateverIsDoneAndIsGoneAfterAContinue) {
  Dog& dog = Buy();
  // Opened while the dog still lives, so that its death has an open panel to close and an input to
  // give back.
  OpenPanel(dog);
  player::Inventory::Instance->AddItem(ItemOf("food38"), 0);
  player::Inventory::Instance->AddItem(ItemOf("syringe1"), 0);
  dog.hunger = 0;
  // At about 0.1 a second this is gone within the wait of 1 that follows.
  dog.health = 0.05f;
  Play("wait 1");
  ASSERT_TRUE(dog.IsDead());
  // Its panel closes, and does not open again.
  EXPECT_FALSE(DogManager::Instance->dogControlObj.IsActive());
  EXPECT_FALSE(player::PlayerController::Instance->freezed);
  Play("look-at name:PetBeagle\npress E\nwait 0.3");
  EXPECT_THAT(Play("screen"), HasSubstr("Starved to death"));
  EXPECT_FALSE(DogManager::Instance->dogControlObj.IsActive());

  DogManager& dogs = *DogManager::Instance;
  // Called directly, since a closed panel has no buttons to tap. The bag holds food and a syringe,
  // so a command that ignored the death would use them up or set the dog moving.
  dogs.DogFood();
  dogs.DogVaccine();
  dogs.FollowMeButton();
  dogs.SleepButton();
  dogs.WanderButton();
  dogs.DanceButton();
  Play("key C\nwait 12");
  EXPECT_TRUE(dog.IsDead());
  EXPECT_TRUE(player::Inventory::Instance->ThisItemInInventory("food38"));
  EXPECT_TRUE(player::Inventory::Instance->ThisItemInInventory("syringe1"));
  EXPECT_EQ(dog.speed, dog.stopSpeed);
  EXPECT_THAT(Play("screen"), Not(HasSubstr("@whistleButton")));

  SaveAndContinue();
  EXPECT_FALSE(Beagle().object.IsActive());
  EXPECT_EQ(Stored("dogisbuyedPetBeagle"), "Dead");
  // The death does not put the shop dog back on sale.
  EXPECT_FALSE(ShopBeagle().object.IsActive());
}

TEST_F(Dogs, AWhistleCallsAnAwakeDogAndWakesNoSleepingOne) {
  Dog& dog = BuyAndGoHome();
  // Starts from another control, so that Follow afterwards can come from the whistle alone.
  dog.Wander();
  Play("wait 0.5\npress whistle\nwait 0.1");
  EXPECT_EQ(dog.dogControl, DogControl::Follow);
  EXPECT_THAT(LastSound(), HasSubstr("dogWhistle"));

  // Well below full, so that the dog does not wake from being rested while the whistle is tried.
  dog.energy = 50;
  dog.Sleep();
  // Sleep only sends the dog to its bed; sleeping becomes true once it gets there, which may take
  // up to 20 seconds.
  ASSERT_TRUE(game.RunUntil(20, [&] { return dog.sleeping; }));
  EXPECT_LT(glm::distance(dog.object.Position(), *AnimalWalkManager::Instance->SleepPosition(1)), 1.3f);
  Play("wait 2\npress whistle\nwait 0.1");
  EXPECT_THAT(Play("screen"), HasSubstr("The dog is sleeping, I must wait to for it wake up"));
  EXPECT_EQ(dog.dogControl, DogControl::Sleep);
  EXPECT_TRUE(dog.sleeping);

  // Rested, it wakes by itself and goes its way.
  dog.energy = 99.9f;
  Play("wait 3");
  EXPECT_FALSE(dog.sleeping);
  EXPECT_EQ(dog.dogControl, DogControl::Wander);
}

TEST_F(Dogs, FoodAndMedicineWorkFromAnyCellOfTheBagOrFromTheHand) {
  Dog& dog = Buy();
  player::Inventory& bag = *player::Inventory::Instance;
  OpenPanel(dog);
  Play("tap @DogFood\nwait 0.2");
  EXPECT_THAT(Play("screen"), HasSubstr("I need to find dog food"));

  dog.hunger = 10;
  // Put straight into a later cell, so a search that looked at the first cell alone would miss it.
  bag.inventorySlots[3]->myItem = &ItemOf("food38");
  Play("tap @DogFood\nwait 0.2");
  // A portion gives 25 to 49. The 1 taken off the lower bound leaves room for the hunger lost
  // during the wait, so 10 may become anything from 34 to 59.
  EXPECT_GE(dog.hunger, 10 + 25 - 1);
  EXPECT_LE(dog.hunger, 10 + 49);
  EXPECT_FALSE(bag.ThisItemInInventory("food38"));

  dog.health = 20;
  bag.inventorySlots[2]->myItem = &ItemOf("syringe1");
  Play("tap @DogVaccine\nwait 0.2");
  EXPECT_GE(dog.health, 20 + 40 - 1);
  EXPECT_FALSE(bag.ThisItemInInventory("syringe1"));
  EXPECT_EQ(LastSound(), "syringeSfx");

  // The dog's panel has to be closed before the bag can be opened, and the food then goes into the
  // hand through the bag's own cells.
  Play("press escape\nwait 0.3");
  bag.AddItem(ItemOf("food38"), 0);
  Play("press inventory\nwait 0.5\ntap @bagSlot:1\ntap @HandSlot\nwait 2.5\ntap @CloseBag\nwait 0.5");
  ASSERT_EQ(bag.HandSlot.myItem, &ItemOf("food38"));
  dog.hunger = 10;
  OpenPanel(dog);
  Play("tap @DogFood\nwait 0.5");
  EXPECT_GE(dog.hunger, 10 + 25 - 1);
  EXPECT_EQ(bag.HandSlot.myItem, nullptr);
}

TEST_F(Dogs, ThePanelsCommandsCloseItAndEscapeClosesItToo) {
  Dog& dog = Buy();
  const struct {
    const char* button;
    DogControl control;
  } cases[] = {{"WanderButton", DogControl::Wander},
               {"DanceButton", DogControl::Dance},
               {"FollowMeButton", DogControl::Follow},
               {"SleepButton", DogControl::Sleep}};
  for (const auto& [button, control] : cases) {
    SCOPED_TRACE(button);
    // One dog goes through all the cases, so each starts from what the case before it left behind.
    Play("wait 9");  // past a dance
    OpenPanel(dog);
    Play(std::string("tap @") + button + "\nwait 0.2");
    EXPECT_EQ(dog.dogControl, control);
    EXPECT_FALSE(DogManager::Instance->dogControlObj.IsActive());
    EXPECT_FALSE(player::PlayerController::Instance->freezed);
  }
  OpenPanel(dog);
  Play("press escape\nwait 0.2");
  EXPECT_FALSE(DogManager::Instance->dogControlObj.IsActive());
  EXPECT_FALSE(player::PlayerController::Instance->freezed);
}

TEST_F(Dogs, RidesInTheBackOfTheCurrentCarAndGetsOutThroughItsOpenPetDoor) {
  vehicles::RearWheelDrive& car = *vehicles::CarManager::Instance->rearWheelDrive;
  ASSERT_TRUE(car.petBackDoor && car.animalGoPos && car.animalenterposition);
  Dog& dog = Buy();
  Play("teleport name:dadyCar");
  // Set down some way off, so that the dog has to walk to the door by itself.
  dog.agent.Warp(car.object.Position() + engine::Vec3(2, 0, 6));
  OpenPanel(dog);
  Play("tap @EnterCar\nwait 0.2");
  EXPECT_EQ(dog.dogControl, DogControl::EnterCar);
  EXPECT_FALSE(DogManager::Instance->dogControlObj.IsActive());

  // It waits beside the shut pet door, and jumps in once the player opens it.
  ASSERT_TRUE(game.RunUntil(
      30, [&] { return glm::distance(dog.object.Position(), car.animalGoPos->Position()) < 1; }));
  // Two more seconds beside the shut door show that being near is not enough to get in.
  Play("wait 2");
  EXPECT_FALSE(dog.enteredCar);
  Play("walk-to tag:carbackdoor");
  EXPECT_THAT(Play("screen"), HasSubstr("Press to open/close door"));
  Play("press E\nwait 2");
  // No further order is given: the EnterCar control is still in force, and the opened door lets
  // the dog finish it.
  EXPECT_TRUE(dog.enteredCar);
  EXPECT_EQ(dog.dogControl, DogControl::Wait);
  EXPECT_EQ(dog.object.Parent(), &car.object);
  // As a child of the car it is carried along. An enabled agent would go on steering it over the
  // ground instead.
  EXPECT_FALSE(dog.agent.IsEnabled());
  EXPECT_LT(glm::distance(dog.object.Position(), car.animalenterposition->Position()), 0.01f);
  dog.Save();
  EXPECT_FLOAT_EQ(Key<float>{"dogPosX"}.For(dog.object.name).Get(), car.animalGoPos->Position().x)
      << "kept beside the car, where a continue finds ground to stand on";

  // Shut in, it rides along and hears no whistle.
  Play("press E\nwait 1\npress whistle\nwait 1");
  EXPECT_FALSE(car.petBackDoor->GetBool("open"));
  EXPECT_TRUE(dog.enteredCar);
  EXPECT_EQ(dog.dogControl, DogControl::Wait);
  // The seat moves with the car, so the distance stays near 0 only if the dog is carried by the
  // same half unit.
  car.object.SetPosition(car.object.Position() + engine::Vec3(0, 0, 0.5f));
  Play("wait 0.5");
  EXPECT_LT(glm::distance(dog.object.Position(), car.animalenterposition->Position()), 0.01f);

  // The door opened again lets it out, after the player.
  Play("walk-to tag:carbackdoor\npress E\nwait 1");
  EXPECT_FALSE(dog.enteredCar);
  EXPECT_EQ(dog.dogControl, DogControl::Follow);
  EXPECT_NE(dog.object.Parent(), &car.object);
  EXPECT_TRUE(dog.agent.IsEnabled());
}

TEST_F(Dogs, IsFoundWhereItWasAfterANightAndAContinue) {
  Dog& dog = Buy();
  const engine::Vec3 place = AnimalWalkManager::Instance->WalkPositions(1).front();
  dog.agent.Warp(place);
  // Kept still, so that it does not leave the place before the save.
  dog.dogControl = DogControl::Wait;
  dog.speed = dog.stopSpeed;
  dog.hunger = 70;
  dog.energy = 40;
  Play("wait 0.2");
  SaveAndContinue();

  Dog& loaded = Beagle();
  ASSERT_TRUE(loaded.object.IsActive());
  // The tolerance of 2 is needed because the loaded dog is wandering again: the Wait it was saved
  // with does not come back.
  EXPECT_LT(glm::distance(loaded.object.Position(), place), 2);
  EXPECT_NEAR(loaded.hunger, 70, 0.5f);
  EXPECT_NEAR(loaded.energy, 40, 0.5f);
  EXPECT_EQ(loaded.dogName, "Rex");
  EXPECT_EQ(loaded.dogControl, DogControl::Wander);
  EXPECT_FALSE(ShopBeagle().object.IsActive());
}

TEST_F(Dogs, ThePetShopsFoodAndMedicineSellOnceADayForCash) {
  const struct {
    const char* tag;
    float price;
  } wares[] = {{"buydogfood", 11}, {"buydogsyringe", 100}};
  for (const auto& [tag, price] : wares) {
    SCOPED_TRACE(tag);
    // The money is set to exactly the price, so 0 left proves that this amount was taken.
    Play(fmt::format("set money float {}\nteleport tag:{}\npress E\nwait 0.2", price, tag));
    EXPECT_FLOAT_EQ(Key<float>{"money"}.Get(), 0);
  }
  const auto onShow = [] {
    int shown = 0;
    engine::SceneRoot().ForEachBelow<player::ItemInfo>([&](const player::ItemInfo& info) {
      // Asks for activity in the whole tree, so a ware hidden through a parent does not count as
      // shown.
      shown +=
          (info.itemTag == "buydogfood" || info.itemTag == "buydogsyringe") && info.object.IsActiveInTree();
    });
    return shown;
  };
  // Six wares stand in the shop and two were just sold, which leaves 4. OpenAllDogFood puts the
  // sold ones back.
  EXPECT_EQ(onShow(), 4);
  DogManager::Instance->OpenAllDogFood();
  EXPECT_EQ(onShow(), 6);
}

TEST_F(Dogs, EveryHomesWalkPointsAndBedLieOnOneGroundForTheDog) {
  engine::NavMesh& ground = engine::Crowds::Of(engine::SceneRoot().Find("town")).GroundFor(kDogSize);
  const AnimalWalkManager& walks = *AnimalWalkManager::Instance;
  for (int home = 1; home <= AnimalWalkManager::kHomes; ++home) {
    SCOPED_TRACE(home);
    const std::vector<engine::Vec3>& points = walks.WalkPositions(home);
    ASSERT_GE(points.size(), 2u);
    // Checking from the first point is enough: points that all connect to it also connect to one
    // another through it.
    for (const engine::Vec3& point : points)
      EXPECT_TRUE(ground.FindPath(points.front(), point, 0.9f).isComplete) << point.x << " " << point.z;
    EXPECT_TRUE(ground.FindPath(points.front(), *walks.SleepPosition(home), 0.9f).isComplete);
  }
}

TEST_F(Dogs, FindsItsWayIntoAHomeOnceItsDoorIsOpenAndNoLongerOnceItIsShut) {
  engine::Object& home = engine::SceneRoot().Find("town/home1");
  engine::NavMesh& ground = engine::Crowds::Of(home).GroundFor(kDogSize);
  const engine::Vec3 outside = home.Find("arrival").Position();
  const engine::Vec3 inside = AnimalWalkManager::Instance->WalkPositions(1).front();
  Door& door = home.Find<Door>("frontDoor");
  const auto swing = [&] {
    // The flag is flipped before Interact, and the ground is asked only after 1.2 seconds, when
    // the door has had time to swing.
    door.object.Require<engine::Animator>().ToggleBool("open");
    door.Interact();
    game.RunSeconds(1.2f);
  };
  // The swing toggles instead of setting a state, so a door that began open would turn every
  // expectation below around.
  ASSERT_FALSE(door.object.Require<engine::Animator>().GetBool("open"));
  EXPECT_FALSE(ground.FindPath(outside, inside).isComplete);
  swing();
  EXPECT_TRUE(ground.FindPath(outside, inside).isComplete);
  swing();
  EXPECT_FALSE(ground.FindPath(outside, inside).isComplete);
}

TEST_F(Dogs, AFollowingDogShutOutWaitsAndComesRoundThroughTheDoorOnceItOpens) {
  Dog& dog = BuyAndGoHome();
  engine::Object& home = engine::SceneRoot().Find("town/home1");
  engine::NavMesh& ground = engine::Crowds::Of(home).GroundFor(kDogSize);
  const auto swing = [&](std::string_view name) {
    Door& door = home.Find<Door>(name);
    door.object.Require<engine::Animator>().ToggleBool("open");
    door.Interact();
    game.RunSeconds(1.2f);
  };
  // The length of the walk from the dog to the player, summed from corner to corner. With no
  // complete way it is infinite, so one number tells both whether the dog can get there and how
  // far it is.
  const auto wayToPlayer = [&] {
    const engine::Vec3 player = player::PlayerController::Instance->playerObj.Position();
    const engine::NavPath path = ground.FindPath(dog.object.Position(), player);
    float length = 0;
    engine::Vec3 from = dog.object.Position();
    for (const engine::Vec3& corner : path.corners) length += glm::distance(from, corner), from = corner;
    return path.isComplete ? length : INFINITY;
  };
  // Opened beforehand, so that the front door alone stands between the dog and the player.
  swing("innerDoor");
  Play("teleport group:bathtub");
  dog.agent.Warp(home.Find("arrival").Position());
  dog.DogCall();
  // The front door is shut: it comes as near as it can, by the wall, and waits there.
  game.RunSeconds(12);
  EXPECT_EQ(wayToPlayer(), INFINITY);
  swing("frontDoor");
  game.RunSeconds(12);
  EXPECT_EQ(dog.dogControl, DogControl::Follow);
  // Measured along the path, because a dog waiting behind the wall may be close in a straight
  // line. An infinite length fails here as well.
  EXPECT_LT(wayToPlayer(), 5.5f);
}

TEST(DogWalks, AHomeWithFewerThanTwoPointsIsRefusedAsItsDataLoads) {
  engine::Object root("root");
  // No point, one point, and a second point with two of its three numbers. The bed is valid each
  // time, so the points alone cause the refusal.
  for (const char* points : {"", "1 0 1", "1 0 1, 2 0"}) {
    SCOPED_TRACE(points);
    const engine::DataNode node =
        engine::ParseXml(fmt::format("<dog-walks points='{}' bed='0 0 0'/>", points));
    EXPECT_THROW(DogWalks(root, node), engine::DataError);
  }
  // Two points are the fewest accepted, which fixes the limit from the other side.
  EXPECT_EQ(DogWalks(root, engine::ParseXml("<dog-walks points='1 0 1, 2 0 2' bed='0 0 0'/>")).points.size(),
            2u);
}

}  // namespace
}  // namespace home
