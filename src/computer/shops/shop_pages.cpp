/*
 * Builds the two shop pages at construction. Each adds its cart to the monitor canvas's object,
 * fills its shelves from the table of items, and ties its tabs to its panels. The cart has to come
 * before StockShelves, because every row keeps a reference to it. After that the pages only react:
 * a tab that turns on calls OpenPanel, which hides the other panels.
 */
#include "computer/shops/shop_pages.h"

#include <algorithm>
#include <sstream>

#include "computer/desktop/monitor_canvas_obj.h"
#include "computer/shops/carts.h"
#include "engine/scene/stage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/row_template.h"
#include "player/items/all_game_objets.h"

namespace computer {
namespace {

using player::Item;

// Splits at whitespace, and several spaces count as one. An empty text gives no words, and a shelf
// with no groups lists nothing.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

/// The panels under "panels", each with its tab, which is named after it with "Tab".
template <class Page>
std::vector<engine::Object*> PanelsWithTabs(Page& page, engine::Object& object) {
  std::vector<engine::Object*> panels;
  for (const auto& panel : object.Find("panels").Children()) {
    engine::Object* shown = panel.get();
    panels.push_back(shown);
    // The panel's pointer is captured by value because it is a local of this loop. A tab turning
    // off is ignored, since OpenPanel hides the other panels itself.
    object.Find<engine::Toggle>(shown->name + "Tab").changed.Listen(page, [&page, shown](bool isOn) {
      if (isOn) page.OpenPanel(*shown);
    });
  }
  return panels;
}

/// A button that goes to one of the tabs.
void GoesTo(engine::Object& page, std::string_view button, std::string_view tab) {
  // The handler outlives this call, so it keeps the tab's name as its own string instead of the
  // view.
  page.Find<engine::Button>(button).clicked.Listen(
      page.Find<engine::Toggle>(tab),
      [&page, tab = std::string(tab)] { page.Find<engine::Toggle>(tab).SetOn(true); });
}

}  // namespace

ShopShelf::ShopShelf(engine::Object& object, const engine::DataNode& node)
    : Component(object), groups(Words(node.Text("groups"))) {}

void StockShelves(engine::Object& page, int shop, ShopCart& cart) {
  std::vector<ShopShelf*> shelves;
  page.ForEachBelow<ShopShelf>([&](ShopShelf& shelf) { shelves.push_back(&shelf); });
  const auto lists = [](const ShopShelf& shelf, const Item& item) {
    return std::ranges::count(shelf.groups, item.itemGroup) > 0;
  };
  for (const Item& item : player::AllGameObjets::Instance->allItems) {
    if (static_cast<int>(item.shop) != shop) continue;
    // The first matching shelf in the page's order takes the item, so a group named on two shelves
    // shows on the first only.
    auto shelf = std::ranges::find_if(shelves, [&](const ShopShelf* each) { return lists(*each, item); });
    if (shelf == shelves.end()) {
      // The catch-all is a shelf whose groups are exactly "*"; "cpu *" is not one.
      shelf = std::ranges::find_if(
          shelves, [](const ShopShelf* each) { return each->groups == std::vector<std::string>{"*"}; });
    }
    // With neither a matching shelf nor a catch-all, the item gets no row on this page.
    if (shelf == shelves.end()) continue;
    (*shelf)->object.Find<engine::RowTemplate>("buyableObj").Add<BuyableItem>(item, cart);
  }
}

ZamazorPage::ZamazorPage(engine::Object& object) : Component(object) {
  engine::Object& beside = MonitorCanvasObj::Instance->object;
  ZamazorCart& cart = beside.Add<ZamazorCart>(object, engine::SceneRoot().Find("town"));
  StockShelves(object, static_cast<int>(Item::Shop::web), cart);
  allLeftPanels = PanelsWithTabs(*this, object);
  GoesTo(object, "cartBtn", "cartTab");
}

void ZamazorPage::OpenPanel(engine::Object& panel) {
  for (engine::Object* each : allLeftPanels) each->SetActive(each == &panel);
}

FoodShopPage::FoodShopPage(engine::Object& object) : Component(object) {
  engine::Object& beside = MonitorCanvasObj::Instance->object;
  FoodCart& cart = beside.Add<FoodCart>(object, engine::SceneRoot().Find("town"));
  StockShelves(object, static_cast<int>(Item::Shop::food), cart);
  allPanels = PanelsWithTabs(*this, object);
  GoesTo(object, "cartBtn", "cartTab");
}

void FoodShopPage::OpenPanel(engine::Object& panel) {
  for (engine::Object* each : allPanels) each->SetActive(each == &panel);
}

}  // namespace computer
