#pragma once

#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/store/key.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/pointer.h"
#include "engine/ui/row_template.h"
#include "engine/ui/text.h"
#include "player/items/item.h"

namespace engine {
class Animator;
}

namespace computer {

/// A paid cart, in the shop's list of orders.
class Orders : public engine::Component {
 public:
  Orders(engine::Object& object, std::vector<const player::Item*> orderList, float price);

  const std::vector<const player::Item*> orderList;
  std::size_t brought = 0;  // of `orderList`, while it is being delivered
  bool orderCompleted = false;

 private:
  void Update(float dt) override;
};

/// A shop's cart, and the orders paid from it since the game started. It lives beside the screen, so that it
/// delivers while the computer is off; its texts and rows are on the shop's page.
///
/// What is not yet delivered is stored under `orders`, from the payment's frame to the delivery's: the game
/// may be left before the night, and what is paid for is never lost. A purchase that is delivered later
/// stores itself the same way; one that hands its thing over at once keeps it with `player::Parts::Keep`.
class ShopCart : public engine::Component {
 public:
  /// `page` holds the cart's texts, its button and the list of orders. The undelivered orders of an earlier
  /// game come back from `orders`.
  ShopCart(engine::Object& object, engine::Object& page, engine::Object& town,
           engine::Key<std::string> orders);

  /// The total waits until the cart is shown.
  void AddNewItemToCart(const player::Item& item) { CartItems.push_back(&item); }
  void DeleteItemInCart(const player::Item& item);
  void SetPrices();
  /// Charges what the cart holds at this moment.
  void CompletePayment();

  std::vector<const player::Item*> CartItems;
  float totalPrice = 0;
  std::vector<Orders*> allOrderList;
  /// The cart's view on the page.
  engine::Object& cart;

 protected:
  /// The next of the current home's six delivery points, from 1.
  int GetHomeSpawnPos();
  engine::Pose DeliveryPoint(int spot) const;
  virtual void Paid(const std::vector<const player::Item*>& items) = 0;
  virtual float WarningSeconds() const = 0;
  /// Stores what is left to deliver: call it in the frame that pays or delivers.
  void KeepOrders() const;

  void Update(float dt) override;

  int getSpawnPosNumber = 0;
  engine::Object& town;

 private:
  Orders& AddOrder(std::vector<const player::Item*> items, float price);
  void LoadOrders();

  engine::Text& cartCountTxt;
  engine::Text& priceTxt;
  engine::Text& creditCartMoneyTxt;
  engine::Button& completePaymentBtn;
  engine::Object& emptyCartTxt;
  engine::RowTemplate& orderObj;
  const engine::Key<std::string> orders;
};

/// The web shop's: its goods come as parcels in the night.
class ZamazorCart : public ShopCart, public engine::Shared<ZamazorCart> {
 public:
  ZamazorCart(engine::Object& object, engine::Object& page, engine::Object& town);

  /// At night, before the save: every undelivered order, all at once, so that the save keeps every box.
  void SpawnMyOrdersMethod();

 private:
  void Paid(const std::vector<const player::Item*>& items) override;
  float WarningSeconds() const override { return 1.5f; }
};

/// The food shop's: the food is at the door half a minute after paying, and the bell rings.
class FoodCart : public ShopCart, public engine::Shared<FoodCart> {
 public:
  static constexpr float kDeliverySeconds = 30;

  FoodCart(engine::Object& object, engine::Object& page, engine::Object& town);

  float timer = 0;
  bool orderSetted = false;

 private:
  void Paid(const std::vector<const player::Item*>& items) override;
  float WarningSeconds() const override { return 2; }
  void Update(float dt) override;
  engine::Routine Deliver();
  void RingTheDoor();

  bool delivering = false;
};

/// A row of a cart's view.
class Product : public engine::Component {
 public:
  Product(engine::Object& object, const player::Item& myItem);

  void DeleteThisProductInCart();

  const player::Item& myItem;
};

/// The list of what a cart holds, rebuilt each time it is shown.
class Cart : public engine::Component {
 public:
  Cart(engine::Object& object, ShopCart& owner) : Component(object), owner(owner) {}

  void ClearList() { productPrefab.Clear(); }
  ShopCart& Owner() const { return owner; }

 private:
  void OnShow() override;

  ShopCart& owner;
  engine::RowTemplate& productPrefab = Find<engine::RowTemplate>("productPrefab");
};

/// A product on a shop's page: a press puts it into the cart.
class BuyableItem : public engine::Component, public engine::PointerListener {
 public:
  BuyableItem(engine::Object& object, const player::Item& myItem, ShopCart& cart);

  /// Its name, price, picture, description and stars.
  void SetItem();
  void BuyItem();

  /// Which of the six full and six half stars show for a rating: a whole n gives n full ones, and n + 0.5
  /// one half star more. Anything else gives none.
  static std::vector<std::string> Stars(float rating);

  const player::Item& myItem;

 private:
  void OnPointerEnter(const engine::Pointer&) override;
  void OnPointerExit(const engine::Pointer&) override;

  ShopCart& cart;
  engine::Animator& infoAnim;
};

}  // namespace computer
