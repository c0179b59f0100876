/*
 * Follows cats from the shop to the player's home. CatManager holds the shop's cats and each
 * home's walking spots, while a Cat is the pet itself, bought or spawned. A pet is in the HAND
 * state until it is put down or thrown, and then goes IDLE, in which its agent walks it from spot
 * to spot over the navigation mesh. The later tests check feeding, the night and a continue, the
 * mesh around placed things, and the spots that the home data must provide.
 */
#include "home/pets/cat.h"

#include <set>

#include "engine/data/data_files.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/stage.h"
#include "foundation/day/save_manager.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/language.h"
#include "foundation/money.h"
#include "home/food/fridge.h"
#include "home/house/house_number.h"
#include "home/pets/cat_manager.h"
#include "player/bag/inventory.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "player/player_controller.h"
#include "player/ray/player_ray.h"
#include "tests/game_test_base.h"

namespace home {
namespace {

using engine::Vec3;
using testing::HasSubstr;

class Cats : public MainSceneTest {
 protected:
  // Throws on any count but one, since it has to return a reference, and the exception fails the
  // test with the count in it. The shop's own cats are not of this type and are not counted.
  static Cat& OnlyCat() {
    const auto cats = engine::FindAll<Cat>();
    if (cats.size() != 1) throw std::runtime_error(fmt::format("{} cats", cats.size()));
    return *cats.front();
  }
  static engine::Object& ShopCat(int number) { return *CatManager::Instance->cats.at(number); }
  // Leaves out height, so a spot on the floor can be compared with a cat whose origin sits a
  // little higher.
  static float Flat(Vec3 a, Vec3 b) { return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

  /// Buys the nearest cat of the shop by touch.
  Cat& BuyACat() {
    Play("set money float 1000\nteleport tag:cutecat\nwait 0.2\npress E\nwait 0.2");
    return OnlyCat();
  }
};

TEST_F(Cats, ANewSpotIsNeverTheLastAndAnyOtherMayComeUp) {
  for (const int count : {2, 3, 6}) {
    // -1 and count lie outside the spots, so nothing is excluded for them. With 3 spots, a last of
    // 2 leaves 0 and 1, while a last of 3 leaves all three.
    for (const int last : {-1, 0, count - 1, count}) {
      SCOPED_TRACE(fmt::format("{} spots after {}", count, last));
      std::set<int> drawn;
      // Enough draws that every possible spot turns up: if they are even, missing one of six in
      // 300 tries is practically impossible.
      for (int i = 0; i < 300; ++i) drawn.insert(AnotherSpot(count, last));
      const bool hasLast = last >= 0 && last < count;
      EXPECT_EQ(drawn.size(), static_cast<std::size_t>(hasLast ? count - 1 : count));
      EXPECT_FALSE(drawn.contains(last));
      EXPECT_GE(*drawn.begin(), 0);
      EXPECT_LT(*drawn.rbegin(), count);
    }
  }
}

TEST_F(Cats, APlacedCatStrollsFromSpotToSpotNeverTheSameTwiceAndWaitsAtEach) {
  Play("spawn item:cat1");
  Cat& cat = OnlyCat();
  const auto spots = CatManager::Instance->PointsOf(HouseNumber::Instance->houseNumber);
  // Begins with the spot the cat is already heading for, so five entries mean four changes.
  std::vector<int> visited{cat.randCount};
  int waits = 0;
  bool wasWaiting = false;
  // Steps single frames so that no change of spot and no start of a wait slips by.
  for (int frame = 0; frame < 60 * 90; ++frame) {
    game.RunFrames();
    if (cat.randCount != visited.back()) visited.push_back(cat.randCount);
    const bool waiting = cat.speed == cat.stopSpeed;
    // Counts the start of a wait and not its frames. The place is checked at that moment, when the
    // cat has just stopped.
    if (waiting && !wasWaiting) {
      ++waits;
      EXPECT_LT(Flat(cat.object.Position(), cat.catPos), 0.6f) << "it waits at the spot";
      EXPECT_LT(Flat(cat.catPos, spots[cat.randCount]), 0.5f) << "which is one of the home's";
    }
    wasWaiting = waiting;
  }
  EXPECT_GE(visited.size(), 5u);
  EXPECT_GE(waits, 4);
  for (std::size_t i = 1; i < visited.size(); ++i) EXPECT_NE(visited[i], visited[i - 1]);
  EXPECT_EQ(cat.catEnum, CatEnums::IDLE);
}

TEST_F(Cats, TheShopsCatsArePosedOnlyWhileTheyCanBeSeen) {
  const engine::Object& shopCat = ShopCat(0);
  // Flattens the whole cat into one list, three numbers of position and four of rotation for each
  // part. Equal lists mean that no bone has moved at all.
  const auto pose = [&] {
    std::vector<float> numbers;
    // A lambda cannot call itself by name, so it is handed to itself. The return type must be
    // spelled out because it is used before the body ends.
    const auto add = [&](const auto& self, const engine::Object& part) -> void {
      for (int i = 0; i < 3; ++i) numbers.push_back(part.LocalPosition()[i]);
      for (int i = 0; i < 4; ++i) numbers.push_back(part.LocalRotation()[i]);
      for (const auto& child : part.Children()) self(self, *child);
    };
    add(add, shopCat);
    return numbers;
  };
  // The first half has meaning only if the player starts far enough away for the cats to be left
  // unposed.
  ASSERT_GT(glm::distance(player::PlayerController::Instance->playerObj.Position(), shopCat.Position()), 30);
  const std::vector<float> far = pose();
  Play("wait 1");
  EXPECT_EQ(pose(), far) << "the player is at home, far from the shop";
  Play("teleport tag:cutecat\nwait 1");
  EXPECT_NE(pose(), far);
}

TEST_F(Cats, ABoughtCatStandsStillUntilItIsPickedUpAndThenWalksOnceThrown) {
  Play("set money float 1000\nteleport tag:cutecat\nwait 0.2");
  EXPECT_THAT(Play("screen"), HasSubstr(R"(@destTxt "Press to buy pet --- $)"));
  Play("press E\nwait 0.2");
  Cat& cat = OnlyCat();
  const auto& cats = CatManager::Instance->cats;
  // A sold cat is hidden and stays in the list, so the one inactive entry is the cat that was
  // bought.
  ASSERT_EQ(std::ranges::count_if(cats, [](const engine::Object* shopCat) { return !shopCat->IsActive(); }),
            1);
  const engine::Object& sold =
      **std::ranges::find_if(cats, [](auto* shopCat) { return !shopCat->IsActive(); });
  const BuyableCat& buyable = sold.Require<BuyableCat>();
  const player::Parts& part = cat.object.Require<player::Parts>();
  EXPECT_EQ(foundation::kMoney.Get(), 1000 - buyable.price);
  // Compares addresses: the pet must refer to the very item the shop cat offers, not to an equal
  // one.
  EXPECT_EQ(&part.item, &buyable.catItem);
  EXPECT_TRUE(part.saveSlot) << "kept in the commit that paid for it";
  EXPECT_THAT(engine::Audio::Instance->RecentSounds(), testing::Contains("cashRegister"));

  const Vec3 bought = cat.object.Position();
  Play("wait 5");
  // Not yet held by anyone, but in the same state as in the hand. With the agent off nothing moves
  // it, so it stays on its perch.
  EXPECT_EQ(cat.catEnum, CatEnums::HAND);
  EXPECT_FALSE(cat.agent.IsEnabled());
  EXPECT_LT(glm::distance(cat.object.Position(), bought), 0.05f);

  Play(fmt::format("look-at item:{}\npress E\nwait 0.3", part.item.itemName));
  auto& hand = player::PlayerController::Instance->playerRay->hand;
  ASSERT_EQ(hand.handedItem.Get(), &part);
  EXPECT_EQ(cat.catEnum, CatEnums::HAND);
  // Throwing is what switches the state and the agent on. Two seconds let it fall and find the
  // ground before it is checked.
  Play("press Throw\nwait 2");
  EXPECT_EQ(cat.catEnum, CatEnums::IDLE);
  EXPECT_TRUE(cat.agent.IsOnGround());
  EXPECT_LT(cat.object.Position().y, bought.y - 0.3f) << "down from the perch, on the floor";
  const Vec3 landed = cat.object.Position();
  Play("wait 3");
  EXPECT_GT(glm::distance(cat.object.Position(), landed), 0.3f);
}

TEST_F(Cats, ACatPutDownAtOnceAfterItCameIntoTheHandWalksAllTheSame) {
  const player::Item& item = *player::AllGameObjets::Instance->FindItem("cat1");
  const Vec3 ahead = player::PlayerController::Instance->playerObj.ToWorld({0, 0.1f, 1.2f});
  player::Parts& part = player::AllGameObjets::Instance->Spawn(item, {ahead, {}});
  Cat& cat = part.object.Require<Cat>();
  // Put down in the same frame, before any later message about the hand can arrive. The second
  // waited below gives such a message time to come and wrongly stop the cat.
  cat.Handed(true);  // as it comes out of the bag
  // Set before BuildCompleted(), as for the other things that the tests place by hand.
  part.builded = true;
  part.BuildCompleted(false);
  Play("wait 1");
  EXPECT_EQ(cat.catEnum, CatEnums::IDLE)
      << "the second telling of the hand does not come after it is put down";
  EXPECT_TRUE(cat.agent.IsOnGround());
}

TEST_F(Cats, WithoutTheCashNoCatIsSoldAndABoughtShopCatIsBackAfterTheNight) {
  Play("set money float 10\nteleport tag:cutecat\nwait 0.2\npress E\nwait 0.1");
  EXPECT_THAT(Play("screen"), HasSubstr(R"(@destTxt "There's no money in your pocket")"));
  // The same refusal is shown in another text field when the language is not English.
  foundation::kLanguage.Set("german");
  EXPECT_THAT(Play("press E\nwait 0.1\nscreen"),
              HasSubstr(R"(@characterInfoTxt "There's no money in your pocket")"))
      << "a thought in the other languages";
  foundation::kLanguage.Set("english");
  EXPECT_EQ(foundation::kMoney.Get(), 10);
  EXPECT_TRUE(engine::FindAll<Cat>().empty());
  for (const engine::Object* shopCat : CatManager::Instance->cats) EXPECT_TRUE(shopCat->IsActive());

  Play("set money float 1000\npress E\nwait 0.1");
  ASSERT_EQ(engine::FindAll<Cat>().size(), 1u);
  // No restart follows: the night alone must bring the sold shop cat back, and the bought one must
  // still be there.
  foundation::SleepManager::Instance->Sleep();
  Play("until 12 key gameday == 1\nwait 1");
  EXPECT_EQ(engine::FindAll<Cat>().size(), 1u);
  for (const engine::Object* shopCat : CatManager::Instance->cats) EXPECT_TRUE(shopCat->IsActive());
}

TEST_F(Cats, AFedCatMeowsAndTheTinLeavesTheHandWithoutOneTheCatIsNotFed) {
  Play("spawn item:cat1\nwait 0.2");
  Cat& cat = OnlyCat();
  cat.speed = cat.stopSpeed;  // so that it stays in view
  EXPECT_THAT(Play("wait 0.2\nlook-at item:cat1\nscreen"), HasSubstr(R"("Press to Feed")"));
  // Nothing is in the hand yet, so the key gives a hint and no meow.
  EXPECT_THAT(Play("press C\nwait 0.1\nscreen"), HasSubstr(R"(@destTxt "I need cat food")"));

  // Turns away first, so that the tin and not the cat is in view when it is picked up.
  Play("turn 180 0\nspawn item:food32\nwalk-to item:food32\npress E\nwait 0.3");
  ASSERT_TRUE(player::Inventory::Instance->HandSlot.myItem);
  Play("turn 180 0\nlook-at item:cat1\nwait 0.1\npress C\nwait 0.5");
  // The bag's hand slot and the object in the hand are separate records, and both must be cleared.
  // The count below makes sure that the tin was used up and not dropped somewhere.
  EXPECT_FALSE(player::Inventory::Instance->HandSlot.myItem);
  EXPECT_FALSE(player::PlayerController::Instance->playerRay->hand.handedItem);
  EXPECT_THAT(std::string(LastSound()), testing::StartsWith("catMeow"));
  EXPECT_EQ(std::ranges::count(engine::FindAll<player::Parts>(), std::string("food32"),
                               [](const player::Parts* part) { return part->item.itemName; }),
            0);
}

TEST_F(Cats, APlacedCatIsWhereItWasAfterTheNightAndAContinueAndWalksOn) {
  Play("spawn item:cat2\nwait 0.1");
  Cat& cat = OnlyCat();
  Vec3 saved{};
  // Notes the place at the moment of saving, because the cat may walk on between the save and the
  // restart. That saved is no longer zero further down shows that this ran.
  foundation::SaveManager::Instance->saving.Listen([&] { saved = cat.object.Position(); });
  foundation::SleepManager::Instance->Sleep();
  Play("until 12 key gameday == 1\nrestart\ncontinue");
  ASSERT_NE(saved, Vec3());
  Cat& again = OnlyCat();
  EXPECT_EQ(again.object.Require<player::Parts>().item.itemName, "cat2");
  EXPECT_TRUE(again.object.Require<player::Parts>().builded);
  // The cat may already be on its way after the continue, so 0.2 seconds at running speed are
  // allowed on top of the half unit.
  EXPECT_LT(Flat(again.object.Position(), saved), 0.5f + again.runSpeed * 0.2f);
  Play("wait 8");
  EXPECT_EQ(again.catEnum, CatEnums::IDLE);
  EXPECT_TRUE(again.agent.IsOnGround());
  EXPECT_GT(Flat(again.object.Position(), saved), 0.5f) << "it walks on";
}

TEST_F(Cats, CatsGoRoundWhatIsPlacedAndOverWhereItWasTakenAway) {
  Play("spawn item:cat1\nwait 0.5");
  // The mesh belongs to the cats' size, so the answers below hold for cats and not for wider
  // walkers.
  engine::NavMesh& ground =
      engine::Crowds::Of(engine::SceneRoot().Find("town")).GroundFor(CatManager::Instance->catSize);
  const Vec3 spot = player::PlayerController::Instance->playerObj.ToWorld({0, 0, 1.4f});
  // Proves that the ground was free before. Otherwise the gap under the fridge would prove
  // nothing.
  const auto floor = ground.NearestPoint(spot, 0.05f);
  ASSERT_TRUE(floor);
  Play("spawn item:fridge1\nwait 0.1");
  player::Parts& fridge = *engine::FindAll<home::Fridge>().front()->object.Get<player::Parts>();
  // Takes the height from the floor and not from the fridge. The search reaches just 0.05, so a
  // wrong height would look like a gap.
  const Vec3 under{fridge.object.Position().x, floor->y, fridge.object.Position().z};
  EXPECT_FALSE(ground.NearestPoint(under, 0.05f)) << "the fridge rests by its weight, and stands in the way";
  // Kept because the same item is spawned again, loose, after this part has been put away.
  const player::Item& item = fridge.item;
  fridge.PutAway();
  Play("wait 0.1");
  EXPECT_TRUE(ground.NearestPoint(under, 0.05f));

  // What lies about loose is no obstacle.
  player::AllGameObjets::Instance->Spawn(item, {under, {}});
  Play("wait 3");
  EXPECT_TRUE(ground.NearestPoint(under, 0.05f));
}

TEST_F(Cats, AHomeWithFewerThanTwoSpotsIsRefusedWhenItsDataLoads) {
  engine::Object& holder = engine::SceneRoot().AddChild("Spots");
  const struct {
    const char* points;
    // One pair is too few, a lone number at the end is no pair, and an empty list has no spots at
    // all.
    const char* refusal;
  } refused[] = {{"1 2", "two spots at least"}, {"1 2, 3", "pairs"}, {"", "two spots at least"}};
  for (const auto& [points, refusal] : refused) {
    SCOPED_TRACE(points);
    const auto node = engine::ParseXml(fmt::format(R"(<cat-walk-points points="{}"/>)", points), "home.xml");
    // Wrapped in a lambda because the matcher has to make the call itself to catch the error.
    EXPECT_THAT([&] { holder.Add<CatWalkPoints>(node); },
                testing::ThrowsMessage<engine::DataError>(HasSubstr(refusal)));
  }
  const auto two = engine::ParseXml(R"(<cat-walk-points points="1 2, 3 4"/>)", "home.xml");
  EXPECT_EQ(holder.Add<CatWalkPoints>(two).Points().size(), 2u);

  // A home without any is refused as well.
  engine::Object& town = engine::SceneRoot().AddChild("OtherTown");
  for (int number = 1; number <= HouseNumber::kHomes; ++number) {
    engine::Object& home = town.AddChild(fmt::format("home{}", number));
    // Leaves out just home 3, so the message must name it and not merely say that something is
    // missing.
    if (number != 3) home.Add<CatWalkPoints>(two);
  }
  EXPECT_THAT([&] { town.Add<CatManager>(town); },
              testing::ThrowsMessage<engine::DataError>(HasSubstr("home3 needs one <cat-walk-points>")));
}

TEST_F(Cats, EveryHomeHasSpotsOnTheCatsGroundThatLeadToEachOther) {
  engine::NavMesh& ground =
      engine::Crowds::Of(engine::SceneRoot().Find("town")).GroundFor(CatManager::Instance->catSize);
  for (int number = 1; number <= HouseNumber::kHomes; ++number) {
    SCOPED_TRACE(fmt::format("home{}", number));
    const auto spots = CatManager::Instance->PointsOf(number);
    ASSERT_GE(spots.size(), 2u);
    for (const Vec3& spot : spots) {
      SCOPED_TRACE(fmt::format("{} {}", spot.x, spot.z));
      // Finds the closest walkable point within 0.3. The next check then allows 0.2 sideways, so a
      // spot may lie slightly off the mesh but not inside a wall or a piece of furniture.
      const auto onGround = ground.NearestPoint(spot, 0.3f);
      ASSERT_TRUE(onGround);
      EXPECT_LT(Flat(*onGround, spot), 0.2f);
      // Paths from the first spot are enough: where ways can be walked in both directions, any two
      // spots are joined through it.
      EXPECT_TRUE(ground.FindPath(spots.front(), spot).isComplete);
    }
  }
  // Numbers on either side of the homes give an empty list and no error.
  EXPECT_TRUE(CatManager::Instance->PointsOf(0).empty());
  EXPECT_TRUE(CatManager::Instance->PointsOf(6).empty());
}

}  // namespace
}  // namespace home
