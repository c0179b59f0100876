/*
 * Carries a purchase from a product's button to its delivery. BuyableItem puts an item into the
 * ShopCart, Cart lists it in Product rows, and CompletePayment charges the total and turns the
 * cart's contents into an Orders row. Undelivered orders are also written to a stored key, which
 * the constructor reads back, so each payment or delivery has to be followed by KeepOrders. The
 * two carts differ in what follows: ZamazorCart waits for SpawnMyOrdersMethod, while FoodCart runs
 * a timer and then a routine that brings one dish after another.
 */
#include "computer/shops/carts.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "computer/desktop/computer_click.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/text/numbers.h"
#include "engine/text/translation.h"
#include "engine/ui/image.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/money.h"
#include "foundation/quests/quest_manager.h"
#include "home/house/house_number.h"
#include "home/parcels/cardboard.h"
#include "player/items/all_game_objets.h"
#include "player/items/parts.h"

namespace computer {
namespace {

using engine::Fixed;
using foundation::QuestNumber;
using foundation::TrailingDollars;
using player::Item;

// One undelivered order a line, as the ids of its items with a space between them.
constexpr engine::Key<std::string> kZamazorOrders{"zamazororders"};
constexpr engine::Key<std::string> kFoodOrders{"foodorders"};

constexpr int kDeliveryPoints = 6;
constexpr float kBetweenFoods = 0.2f;
constexpr int kMostStars = 6;

// The clamp keeps the number within the homes that exist: 0 gives home 1, and a number above
// kHomes gives the last one.
int CurrentHome() {
  return std::clamp(home::HouseNumber::Instance->houseNumber, 1, home::HouseNumber::kHomes);
}

}  // namespace

Orders::Orders(engine::Object& object, std::vector<const Item*> orderList, float price)
    : Component(object), orderList(std::move(orderList)) {
  Find<engine::Text>("priceTxt").SetText(TrailingDollars(price));
  // The bare name would be the parameter, which has already been moved from; the member holds the
  // items.
  Find<engine::Text>("orderCountTxt").SetText(std::to_string(this->orderList.size()));
  Find("greenTick").SetActive(false);
}

void Orders::Update(float) {
  if (!orderCompleted) return;
  Find<engine::Text>("statusTxt").SetTranslated(engine::TrLater("Order delivered"));
  Find("greenTick").SetActive(true);
}

ShopCart::ShopCart(engine::Object& object, engine::Object& page, engine::Object& town,
                   engine::Key<std::string> orders)
    : Component(object),
      cart(page.Find("cart")),
      town(town),
      cartCountTxt(page.Find<engine::Text>("cartCountTxt")),
      priceTxt(page.Find<engine::Text>("priceTxt")),
      creditCartMoneyTxt(page.Find<engine::Text>("creditCartMoneyTxt")),
      completePaymentBtn(page.Find<engine::Button>("completePaymentBtn")),
      emptyCartTxt(page.Find("emptyCartTxt")),
      orderObj(page.Find<engine::RowTemplate>("orderObj")),
      orders(orders) {
  cart.Add<Cart>(*this);
  completePaymentBtn.clicked.Listen(*this, &ShopCart::CompletePayment);
  LoadOrders();
}

Orders& ShopCart::AddOrder(std::vector<const Item*> items, float price) {
  Orders& order = orderObj.Add<Orders>(std::move(items), price);
  order.object.SetSiblingIndex(0);  // the newest first
  allOrderList.push_back(&order);
  return order;
}

// Writes the oldest order first, so that LoadOrders rebuilds the list in the same sequence. Items
// already brought are left out: an order of a, b and c with brought at 1 becomes the line "b c".
// Ids must hold no whitespace, because LoadOrders splits at it.
void ShopCart::KeepOrders() const {
  std::string kept;
  for (const Orders* order : allOrderList) {
    if (order->orderCompleted) continue;
    for (std::size_t i = order->brought; i < order->orderList.size(); ++i) {
      kept += order->orderList[i]->itemName;
      // A space between ids and a line break after the last. An order whose items are all brought
      // never enters this loop, so it leaves no blank line.
      kept += i + 1 < order->orderList.size() ? ' ' : '\n';
    }
  }
  orders.Set(kept);
}

// Only ids are stored, so the price is added up again from the items' present prices, and a partly
// brought order comes back with just its remaining items. An unknown id drops that item alone, and
// a line with no known item makes no order.
void ShopCart::LoadOrders() {
  std::istringstream lines(orders.Get());
  for (std::string line; std::getline(lines, line);) {
    std::istringstream ids(line);
    std::vector<const Item*> items;
    float price = 0;
    for (std::string id; ids >> id;) {
      const Item* item = player::AllGameObjets::Instance->FindItem(id);
      if (!item) {
        engine::Log("An order's item is skipped: there is no item '{:.40}'", id);
        continue;
      }
      items.push_back(item);
      price += item->itemPrice;
    }
    if (!items.empty()) AddOrder(std::move(items), price);
  }
}

void ShopCart::DeleteItemInCart(const Item& item) {
  // Compares addresses and erases the first match only: of two equal products in the cart, one
  // stays.
  if (const auto found = std::ranges::find(CartItems, &item); found != CartItems.end())
    CartItems.erase(found);
  SetPrices();
}

void ShopCart::SetPrices() {
  totalPrice = 0;
  for (const Item* item : CartItems) totalPrice += item->itemPrice;
}

void ShopCart::CompletePayment() {
  SetPrices();  // what is in the cart now, whether or not its view has counted it
  if (!foundation::TryPay(foundation::kCardMoney, totalPrice)) {
    foundation::Warn(engine::Tr("Not enough balance on credit card"), WarningSeconds());
    return;
  }
  // Passes a copy, since the cart's own list is still needed for Paid below.
  AddOrder(CartItems, totalPrice);
  KeepOrders();  // in the payment's commit
  const std::vector<const Item*> paid = std::move(CartItems);
  // A moved-from vector has no promised contents, so it is emptied outright before the view and
  // the total are reset.
  CartItems.clear();
  cart.Require<Cart>().ClearList();
  SetPrices();
  Paid(paid);
}

void ShopCart::Update(float) {
  if (!cartCountTxt.IsShown()) return;  // the cart's view is closed, and is filled again as it opens
  cartCountTxt.SetText(std::to_string(CartItems.size()));
  creditCartMoneyTxt.SetText(TrailingDollars(foundation::kCardMoney.Get()));
  priceTxt.SetText(TrailingDollars(totalPrice));
  completePaymentBtn.SetInteractable(!CartItems.empty());
  emptyCartTxt.SetActive(CartItems.empty());  // says so after a payment, too, which leaves the cart empty
}

int ShopCart::GetHomeSpawnPos() {
  // Runs from 1 to 6 and then starts over: after 6 the counter goes back to 0 and 1 is returned,
  // so a seventh item shares the first one's point.
  if (getSpawnPosNumber >= kDeliveryPoints) getSpawnPosNumber = 0;
  return ++getSpawnPosNumber;
}

engine::Pose ShopCart::DeliveryPoint(int spot) const {
  return town.Find(fmt::format("home{}", CurrentHome())).Find(fmt::format("delivery{}", spot)).GetPose();
}

ZamazorCart::ZamazorCart(engine::Object& object, engine::Object& page, engine::Object& town)
    : ShopCart(object, page, town, kZamazorOrders) {}

void ZamazorCart::Paid(const std::vector<const Item*>& items) {
  for (const Item* item : items) {
    if (item->itemGroup == "microphone")
      foundation::QuestManager::Instance->CompleteQuest(QuestNumber::orderMicrophone);
    if (item->itemGroup == "toilet")
      foundation::QuestManager::Instance->CompleteQuest(QuestNumber::orderToilet);
  }
}

void ZamazorCart::SpawnMyOrdersMethod() {
  // Each night starts again at the first point, and the count then runs on across all the orders.
  getSpawnPosNumber = 0;
  for (Orders* order : allOrderList) {
    if (order->orderCompleted) continue;
    for (const Item* item : order->orderList) home::Parcels::Instance->DeliverHome(*item, GetHomeSpawnPos());
    // Has to be set before KeepOrders, which skips completed orders; otherwise the same goods
    // would be stored and delivered again.
    order->orderCompleted = true;
  }
  KeepOrders();  // with the boxes, which are kept as they come
}

FoodCart::FoodCart(engine::Object& object, engine::Object& page, engine::Object& town)
    : ShopCart(object, page, town, kFoodOrders) {
  // The base constructor has already run LoadOrders, so a list with anything in it means food is
  // still owed.
  orderSetted = !allOrderList.empty();  // an earlier game's food comes half a minute into this one
}

void FoodCart::Paid(const std::vector<const Item*>&) {
  orderSetted = true;
  foundation::QuestManager::Instance->CompleteQuest(QuestNumber::orderFood);
}

void FoodCart::Update(float dt) {
  // Comes before the early returns, so that the cart's view is kept up to date when no food is due
  // as well.
  ShopCart::Update(dt);
  if (!orderSetted || delivering) return;
  // One timer serves all waiting orders, and Paid does not restart it: an order paid 20 seconds
  // into a wait comes with the first, 10 seconds later.
  timer += dt;
  if (timer < kDeliverySeconds) return;
  orderSetted = false;
  timer = 0;
  StartRoutine(Deliver());
}

// An order paid on the way is brought too: the list is walked to its end as it grows.
engine::Routine FoodCart::Deliver() {
  delivering = true;
  getSpawnPosNumber = 0;
  bool broughtAny = false;
  // An index rather than iterators: a payment during a wait appends to this vector and may move
  // its storage. The Orders objects are reached through pointers, so the reference below outlasts
  // that.
  for (std::size_t i = 0; i < allOrderList.size(); ++i) {
    Orders& order = *allOrderList[i];
    if (order.orderCompleted) continue;
    for (const Item* item : order.orderList) {
      co_await Seconds(kBetweenFoods);
      const engine::Pose point = DeliveryPoint(GetHomeSpawnPos());
      // The dish takes the place of its line in the order, in one commit.
      player::AllGameObjets::Instance->Spawn(*item, {point.position, engine::Quat()}).Keep();
      // Raised before KeepOrders, so that the stored line begins after this dish: once the first
      // of three is out, two ids remain.
      ++order.brought;
      KeepOrders();
    }
    order.orderCompleted = broughtAny = true;
  }
  timer = 0;
  // A payment during the walk has set this again, though its food has just been brought. Nothing
  // waits between the loop's last check and here, so no order can slip in and lose its flag.
  orderSetted = false;
  delivering = false;
  if (broughtAny) RingTheDoor();
}

void FoodCart::RingTheDoor() {
  engine::Object& door = town.Find(fmt::format("home{}", CurrentHome())).Find("frontDoor");
  auto* bell = door.Get<engine::AudioSource>();
  // The first ring gives the door its audio source, and later rings find it there.
  if (!bell) bell = &door.Add<engine::AudioSource>();
  bell->PlayOneShot(engine::Sound("doorRing"), 1);
}

Product::Product(engine::Object& object, const Item& myItem) : Component(object), myItem(myItem) {
  Find<engine::Text>("nameTxt").SetText(myItem.showdItemName);
  Find<engine::Text>("pricetxt").SetText(Fixed(myItem.itemPrice, 1));
  Find<engine::Image>("img").SetPicture(myItem.ItemSprite());
  Find<engine::Button>("DeleteThisProductInCart").clicked.Listen(*this, &Product::DeleteThisProductInCart);
}

void Product::DeleteThisProductInCart() {
  // The list has to change as well as the row: OnShow rebuilds the rows from it, and the product
  // would come back.
  object.GetAbove<Cart>()->Owner().DeleteItemInCart(myItem);
  object.Destroy();
}

void Cart::OnShow() {
  // Without this, each opening would add the rows once more. The total is counted below because
  // adding an item to the cart leaves it alone.
  productPrefab.Clear();
  for (const Item* item : owner.CartItems) {
    productPrefab.Add<Product>(*item);
  }
  owner.SetPrices();
}

BuyableItem::BuyableItem(engine::Object& object, const Item& myItem, ShopCart& cart)
    : Component(object), myItem(myItem), cart(cart), infoAnim(object.Require<engine::Animator>()) {
  SetItem();
  object.Require<engine::Button>().clicked.Listen(*this, &BuyableItem::BuyItem);
}

// For 3.5 the whole part is 3, which gives starFull1 to starFull3, and the half gives starHalf4.
// 0.5 gives starHalf1 alone, while 3.7, 0 and 6.5 give nothing. The comparison with 0.5f can be
// exact, as halves of this size have exact float values. The limit of 6 keeps each name within the
// stars that SetItem looks up.
std::vector<std::string> BuyableItem::Stars(float rating) {
  std::vector<std::string> shown;
  const float whole = std::floor(rating);
  const bool half = rating - whole == 0.5f;
  if (rating <= 0 || rating > kMostStars || (rating != whole && !half)) return shown;
  for (int star = 1; star <= static_cast<int>(whole); ++star)
    shown.push_back(fmt::format("starFull{}", star));
  if (half) shown.push_back(fmt::format("starHalf{}", static_cast<int>(whole) + 1));
  return shown;
}

void BuyableItem::SetItem() {
  Find<engine::Text>("itemName").SetText(myItem.showdItemName);
  Find<engine::Text>("itemPrice").SetText(TrailingDollars(myItem.itemPrice));
  Find<engine::Image>("itemImage").SetPicture(myItem.ItemSprite());
  Find<engine::Text>("infoTxt").SetText(myItem.itemInfo);
  object.name = myItem.showdItemName;
  // All twelve go off first, so that what shows depends on the rating alone and not on the
  // layout's initial state.
  for (int star = 1; star <= kMostStars; ++star) {
    Find(fmt::format("stars/starFull{}", star)).SetActive(false);
    Find(fmt::format("stars/starHalf{}", star)).SetActive(false);
  }
  for (const std::string& star : Stars(myItem.itemValue)) Find("stars/" + star).SetActive(true);
}

void BuyableItem::BuyItem() { cart.AddNewItemToCart(myItem); }

void BuyableItem::OnPointerEnter(const engine::Pointer&) { infoAnim.SetBool("On", true); }
void BuyableItem::OnPointerExit(const engine::Pointer&) { infoAnim.SetBool("On", false); }

}  // namespace computer
