#pragma once

#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/scene/object.h"

namespace computer {

class ShopCart;

/// A shelf of a shop's page: `<shop-shelf groups="cpu ram"/>` lists the shop's goods of those groups, and
/// `groups="*"` all that no other shelf of the page lists.
class ShopShelf : public engine::Component {
 public:
  ShopShelf(engine::Object& object, const engine::DataNode& node);

  const std::vector<std::string> groups;
};

/// Fills each shelf of a page with what the shop sells, in rows that put it into the cart.
void StockShelves(engine::Object& page, int shop, ShopCart& cart);

/// The web shop: goods for the home and the desk, from a menu of shelves, with the cart and the orders.
class ZamazorPage : public engine::Component {
 public:
  explicit ZamazorPage(engine::Object& object);

  void OpenPanel(engine::Object& panel);

 private:
  std::vector<engine::Object*> allLeftPanels;
};

/// The food shop: brought to the door half a minute after paying.
class FoodShopPage : public engine::Component {
 public:
  explicit FoodShopPage(engine::Object& object);

  void OpenPanel(engine::Object& panel);

 private:
  std::vector<engine::Object*> allPanels;
};

}  // namespace computer
