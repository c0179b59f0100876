/*
 * Takes the web shop and the food shop from cart to delivery. Paying turns a cart's items into an
 * order: web orders arrive as parcels by night, and food comes half a minute after the first
 * payment. Most tests fill the carts directly with made-up products, and two go through the
 * browser by touch. The carts, the card's money and the current house number are shared by the
 * scene, so tests set the money and the house they depend on first. What is paid for must survive
 * leaving the game, and arrive only once.
 */
#include "computer/shops/carts.h"

#include <list>
#include <set>

#include "engine/scene/stage.h"
#include "engine/store/key.h"
#include "engine/ui/inspection.h"
#include "foundation/day/save_manager.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/money.h"
#include "home/house/house_number.h"
#include "home/parcels/cardboard.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"
#include "tests/computer/desktop_test_base.h"
#include "tests/game_test_base.h"

namespace computer {
namespace {

using foundation::kCardMoney;
using player::Item;

TEST(Stars, ShowWholeAndHalfRatingsAndNothingElse) {
  using Stars = std::vector<std::string>;
  // A half rating adds a half star after the whole ones: 3.5 gives three full stars and a half in
  // fourth place.
  EXPECT_EQ(BuyableItem::Stars(3.5f), (Stars{"starFull1", "starFull2", "starFull3", "starHalf4"}));
  EXPECT_EQ(BuyableItem::Stars(0.5f), (Stars{"starHalf1"}));
  EXPECT_EQ(BuyableItem::Stars(6).size(), 6u);
  // Anything outside 0.5 to 6, or not a multiple of one half, shows no stars at all.
  for (const float none : {0.0f, 6.5f, 2.3f, -1.0f}) EXPECT_TRUE(BuyableItem::Stars(none).empty()) << none;
}

class Shops : public MainSceneTest {
 protected:
  /// A made-up product, kept for the whole test.
  const Item& Product(float price, std::string_view group = "lamp") {
    const Item& model = *player::AllGameObjets::Instance->FindItem("food1");
    // Copied from "food1" with only price and group changed, so a delivered product still counts
    // as "food1" by name.
    Item& item = products.emplace_back(model);
    item.itemPrice = price;
    item.itemGroup = group;
    return item;
  }
  static const Item& ItemCalled(std::string_view id) {
    return *player::AllGameObjets::Instance->FindItem(id);
  }
  // Adds one for each loose part whose item carries this name; parcels still in their boxes are
  // counted through Boxes.
  static int Loose(std::string_view id) {
    int count = 0;
    for (const auto* part : engine::FindAll<player::Parts>()) count += part->item.itemName == id;
    return count;
  }
  static std::vector<home::Cardboard*> Boxes() {
    std::vector<home::Cardboard*> boxes;
    engine::SceneRoot().ForEachBelow<home::Cardboard>([&](home::Cardboard& box) { boxes.push_back(&box); });
    return boxes;
  }

  // A list, because its elements stay where they are as it grows. The references that Product
  // returns would dangle if a vector had to move its items.
  std::list<Item> products;
  // Both carts belong to the scene at the start of the test; after a restart they are reached
  // through Instance.
  ZamazorCart& web = *ZamazorCart::Instance;
  FoodCart& food = *FoodCart::Instance;
};

TEST_F(Shops, TheTotalWaitsForTheCartButThePaymentChargesWhatItHolds) {
  kCardMoney.Set(100);
  web.AddNewItemToCart(Product(40));
  web.AddNewItemToCart(Product(60));
  EXPECT_FLOAT_EQ(web.totalPrice, 0) << "not counted until the cart is shown";
  web.SetPrices();  // as the cart is shown
  EXPECT_FLOAT_EQ(web.totalPrice, 100);
  web.AddNewItemToCart(Product(30));
  // totalPrice still says 100 here, which the card could pay. The payment adds up the cart itself,
  // finds 130 and refuses, leaving the cart and the money alone.
  web.CompletePayment();
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 100) << "130 is more than the card holds";
  EXPECT_EQ(web.CartItems.size(), 3u);

  web.DeleteItemInCart(*web.CartItems.back());
  EXPECT_FLOAT_EQ(web.totalPrice, 100);
  // A price equal to the balance is accepted and leaves exactly zero.
  web.CompletePayment();
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 0);
  EXPECT_TRUE(web.CartItems.empty());
  ASSERT_EQ(web.allOrderList.size(), 1u);
  EXPECT_EQ(web.allOrderList[0]->orderList.size(), 2u);
}

TEST_F(Shops, ANightBringsEveryOrderAsParcelsThatItsSaveKeeps) {
  kCardMoney.Set(1000);
  home::HouseNumber::Instance->houseNumber = 1;
  // Two orders of 20 and 10 make 30 parcels, far more than the six delivery points, so the points
  // have to be used repeatedly.
  for (int i = 0; i < 20; ++i) web.AddNewItemToCart(Product(1));
  web.CompletePayment();
  for (int i = 0; i < 10; ++i) web.AddNewItemToCart(Product(1));
  web.CompletePayment();

  foundation::SleepManager::Instance->Sleep();
  Play("until 8 key gameday == 1");
  EXPECT_EQ(Boxes().size(), 30u);
  for (const Orders* order : web.allOrderList) EXPECT_TRUE(order->orderCompleted);
  // The restart shows that the boxes were in the scene before the night's save was written; boxes
  // brought after it would be lost here.
  Play("restart\ncontinue\nwait 1");
  EXPECT_EQ(Boxes().size(), 30u) << "every box is in the save";
}

TEST_F(Shops, ParcelsGoRoundTheSixPointsOfTheCurrentHome) {
  kCardMoney.Set(1000);
  home::HouseNumber::Instance->houseNumber = 2;
  for (int i = 0; i < 8; ++i) web.AddNewItemToCart(Product(1));
  web.CompletePayment();
  // Called directly, so that the parcels come without a night.
  web.SpawnMyOrdersMethod();
  engine::Object& yard = engine::SceneRoot().Find("town/home2");
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 8u);
  // After the sixth point the parcels start over, so the seventh lies at point 1.
  const int points[] = {1, 2, 3, 4, 5, 6, 1, 2};
  for (int i = 0; i < 8; ++i) {
    const engine::Vec3 point = yard.Find("delivery" + std::to_string(points[i])).Position();
    // Multiplying by (1, 0, 1) drops the height, because parcels sharing a point cannot all lie at
    // the same level.
    EXPECT_LT(
        glm::distance(boxes[i]->object.Position() * engine::Vec3(1, 0, 1), point * engine::Vec3(1, 0, 1)),
        0.01f)
        << i;
  }
  web.SpawnMyOrdersMethod();
  EXPECT_EQ(Boxes().size(), 8u) << "a delivered order is not brought again";
}

TEST_F(Shops, FoodComesHalfAMinuteAfterTheFirstPaymentWithEveryOrderAndOneRing) {
  kCardMoney.Set(1000);
  const auto foods = [] {
    int count = 0;
    engine::SceneRoot().ForEachBelow<player::Parts>(
        [&](player::Parts& part) { count += part.item.itemName == "food1"; });
    return count;
  };
  // The scene may already hold such food, so the test counts from what is there.
  const int before = foods();
  food.AddNewItemToCart(Product(3, "food"));
  food.CompletePayment();
  EXPECT_EQ(engine::Key<int>("qvdquest10").Get(), 50);
  Play("wait 20");
  food.AddNewItemToCart(Product(3, "food"));
  food.AddNewItemToCart(Product(3, "food"));
  food.CompletePayment();
  // 29.9 seconds after the first payment, and only 9.9 after the second. The next wait passes 30,
  // which shows that a later payment does not start the time again.
  Play("wait 9.9");
  EXPECT_EQ(foods(), before);
  Play("wait 0.4");
  EXPECT_EQ(foods(), before + 1);
  food.AddNewItemToCart(Product(3, "food"));
  // Joins the delivery in progress: the dishes come one after another, and this one is added to
  // the 1 + 2 before it.
  food.CompletePayment();  // while the food is on its way
  Play("wait 1.5");
  EXPECT_EQ(foods(), before + 4);
  EXPECT_EQ(LastSound(), "doorRing");
  // Longer than another half minute, so a timer started by one of the later payments would show up
  // as extra food.
  Play("wait 40");
  EXPECT_EQ(foods(), before + 4) << "each order once";
  EXPECT_FALSE(food.orderSetted);
}

TEST_F(Shops, WhatIsPaidForComesThoughTheGameIsLeftBeforeItCame) {
  kCardMoney.Set(1000);
  home::HouseNumber::Instance->houseNumber = 1;
  foundation::SaveManager::Instance->Save();  // a game to continue
  const int dishes = Loose("food5");
  for (const char* id : {"microphone1", "toilet1"}) web.AddNewItemToCart(ItemCalled(id));
  web.CompletePayment();
  for (int i = 0; i < 3; ++i) food.AddNewItemToCart(ItemCalled("food5"));
  food.CompletePayment();
  const float paid = kCardMoney.Get();
  // The game is left in the middle of a delivery, with one of three dishes down and two still
  // owed.
  Play("wait 30.3");
  ASSERT_EQ(Loose("food5"), dishes + 1) << "the first dish is at the door";

  // The test does not save after paying, so the money, the open orders and the delivered dish must
  // have been stored along the way.
  Play("restart\ncontinue\nwait 0.5");
  EXPECT_FLOAT_EQ(kCardMoney.Get(), paid);
  ASSERT_EQ(ZamazorCart::Instance->allOrderList.size(), 1u) << "the order is listed again";
  EXPECT_EQ(ZamazorCart::Instance->allOrderList[0]->orderList.size(), 2u);
  EXPECT_EQ(Loose("food5"), dishes + 1);
  // The half minute runs again from the load and brings only the two dishes still owed.
  Play("wait 31");
  EXPECT_EQ(Loose("food5"), dishes + 3) << "the two dishes still to come, and no more";

  foundation::SleepManager::Instance->Sleep();
  Play("until 8 key gameday == 1");
  // A multiset, because the order of the boxes does not matter but a parcel delivered twice must
  // show.
  std::multiset<std::string> delivered;
  for (const home::Cardboard* box : Boxes()) delivered.insert(box->cardboardItem->itemName);
  EXPECT_EQ(delivered, (std::multiset<std::string>{"microphone1", "toilet1"}));
  // Waits past another half minute, so that food wrongly still owed would have time to arrive.
  Play("restart\ncontinue\nwait 31");
  EXPECT_EQ(Boxes().size(), 2u) << "what is delivered is no longer owed";
  EXPECT_EQ(Loose("food5"), dishes + 3);
}

// The group decides, not the name: both products are called "food1".
TEST_F(Shops, AMicrophoneAndAToiletCompleteTheirQuests) {
  kCardMoney.Set(1000);
  web.AddNewItemToCart(Product(1, "microphone"));
  web.AddNewItemToCart(Product(1, "toilet"));
  web.CompletePayment();
  EXPECT_EQ(engine::Key<int>("qvdquest8").Get(), 50);
  EXPECT_EQ(engine::Key<int>("qvdquest11").Get(), 50);
}

class ShopByTouch : public DesktopTest {};

TEST_F(ShopByTouch, AProductTappedOnItsPageIsInTheCartAndPaidFromTheCard) {
  kCardMoney.Set(100);
  Play(R"(
    tap @browserIcon
    tap @zamazorBookmark
    until 30 text "Computer parts"
    tap @cartBtn
    expect text "Shopping cart"
    expect text "Nothing in here yet"
  )");
  // The button must be listed as disabled while the cart is empty.
  EXPECT_FALSE(Play("screen").find("@completePaymentBtn \"Pay with card\" [disabled]") == std::string::npos)
      << "nothing to pay for";
  Play(R"(
    tap @partsTab
    tap "Basic Board"
    tap "Basic Board"
    tap @cartBtn
    expect text "120.0$"
    expect no-text "Nothing in here yet"
    tap @DeleteThisProductInCart
    expect text "60.0$"
    tap @completePaymentBtn
    expect text "What you paid for is under your orders."
    tap @ordersTab
    expect text "Arrives tonight"
  )");
  // Two boards at 60 make 120, more than the card's 100. With one deleted, 60 is paid and 40 is
  // left.
  EXPECT_FLOAT_EQ(kCardMoney.Get(), 40);
  ASSERT_EQ(ZamazorCart::Instance->allOrderList.size(), 1u);
  EXPECT_EQ(ZamazorCart::Instance->allOrderList[0]->orderList.size(), 1u);
}

TEST_F(ShopByTouch, EveryDishsNameFitsItsCard) {
  Play(R"(
    tap @browserIcon
    tap @foodBookmark
    until 30 text "At your door in 30 seconds"
  )");
  int names = 0;
  for (const engine::ShownElement& shown : engine::ListShown()) {
    // Only names in view are judged.
    if (shown.id != "itemName" || !shown.isInView) continue;
    ++names;
    EXPECT_FALSE(shown.isCut) << shown.text;
  }
  // Without this the test would pass even if no dish were shown.
  EXPECT_GE(names, 8) << "two rows of dishes at least";
}

}  // namespace
}  // namespace computer
