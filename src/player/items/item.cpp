/*
 * Turns one `<item>` node into a checked record and refuses bad values with a message that names
 * the attribute. The constructor sets the group before anything else is read, because the group
 * decides which further attributes apply: offer and placing hold for every item, the rest only for
 * food, clothes, shelves or computer parts. Fields that belong to other groups keep their
 * defaults.
 */
#include "player/items/item.h"

#include <cmath>

#include "engine/model/models.h"
#include "engine/text/translation.h"

namespace player {
namespace {

using engine::DataNode;
using engine::Named;
using engine::Tr;

// The message in `ReadPlacing` spells this limit out in words, so the two must change together.
constexpr std::size_t kMostSurfaces = 5;
constexpr Named<Item::Shop> kShops[] = {
    {"none", Item::Shop::none}, {"web", Item::Shop::web}, {"food", Item::Shop::food}};
constexpr Named<const char*> kWearCells[] = {
    {"hat", "hat"}, {"torso", "torso"}, {"pant", "pant"}, {"shoes", "shoes"}};

void ReadOffer(Item& item, const DataNode& node) {
  item.itemPrice = node.Get<float>("price");
  if (item.itemPrice <= 0) node.Fail("price", "must be above 0");
  item.itemValue = node.Get<float>("stars");
  // `fmod` gives 0 for 2.5 and about 0.2 for 2.7. Halves are exact in a float, so the comparison
  // with 0 is reliable.
  if (item.itemValue < 0.5f || item.itemValue > 6 || std::fmod(item.itemValue, 0.5f) != 0) {
    node.Fail("stars", "must be from 0.5 to 6, in halves");
  }
  item.shop = node.Choice("shop", kShops);
  // For a sold item both sides must agree: a cpu in the web shop gives false and false and passes,
  // food in the web shop gives false and true and fails. With `none`, any group will do.
  if (item.shop != Item::Shop::none && (item.shop == Item::Shop::food) != (item.itemGroup == "food")) {
    node.Fail("shop", "is wrong: the food shop sells food alone, and the web shop sells none");
  }
}

void ReadPlacing(Item& item, const DataNode& node) {
  if (node.children.size() != 1) node.Fail("an item holds exactly one element, its model");
  item.model = node.children.front();
  item.mass = node.Get<float>("mass");
  if (item.mass <= 0) node.Fail("mass", "must be above 0");
  item.clampname = node.Text("offers", "");
  item.requiredClampNames = node.Get<std::vector<std::string>>("surfaces");
  if (item.requiredClampNames.empty() || item.requiredClampNames.size() > kMostSurfaces) {
    node.Fail("surfaces", "must hold from one to five names");
  }
  item.isStaticClippedWall = node.Get("hangs", false);
  item.tagClampRequired = item.isStaticClippedWall;
  item.lockableItem = node.Get("lockable", false);
  item.isFurniture = node.Get("furniture", false);
}

// The cell is not always named like the group: `mainboard` goes to "motherboard" and `hdd` to
// "ssd". A group outside this chain leaves `componentType` empty, and so is no computer part.
void ReadComputerPart(Item& item, const DataNode& node) {
  if (item.itemGroup == "mainboard") {
    item.isMotherboard = true;
    item.componentType = "motherboard";
    item.socketName = node.Text("socket");
  } else if (item.itemGroup == "cpu") {
    item.isCpu = true;
    item.componentType = "cpu";
    item.socketName = node.Text("socket");
    item.ghz = node.Get<float>("ghz");
  } else if (item.itemGroup == "ram") {
    item.isRam = true;
    item.componentType = "ram";
    item.ramGB = node.Get<int>("gb");
    item.ramMhz = node.Get<int>("mhz");
  } else if (item.itemGroup == "displaycard") {
    item.isDisplayCard = true;
    item.componentType = "displaycard";
    item.displayCardGB = node.Get<int>("gb");
    item.ramGB = node.Get("ram", 0);  // what it gives the mining pool
  } else if (item.itemGroup == "hdd") {
    item.isHdd = true;
    item.componentType = "ssd";
    item.hddCapacity = node.Get<int>("gb");
    item.hddSpeed = node.Get<int>("speed");
  }
  item.isComputerComponents = !item.componentType.empty();
}

}  // namespace

Item::Item(const DataNode& node)
    : itemName(node.Text("id")),
      showdItemName(Tr(node.Text("title"))),
      itemInfo(Tr(node.Text("description"))),
      itemGroup(node.Text("group")),
      isFood(itemGroup == "food"),
      isCloth(itemGroup == "cloth") {
  ReadOffer(*this, node);
  ReadPlacing(*this, node);
  ReadComputerPart(*this, node);
  if (isFood) {
    calories = node.Get<float>("calories");
    happiness = node.Get<float>("happiness");
    food = node.Get<float>("fills");
  }
  if (isCloth) {
    message = node.Choice("worn", kWearCells);
    charismaPoint = node.Get<float>("charisma");
    heatPoint = node.Get<float>("warmth");
  }
  // `small` is read for shelves alone, so on any other item it stays unread and is refused below.
  if (itemGroup == "shelf" && node.Get("small", false)) message = "smallshelf";
  // Has to stay last, since an attribute that is read only after this call would be refused as
  // unread.
  node.RejectUnreadAttributes();
}

engine::Picture Item::ItemSprite() const { return engine::Models::Instance->PictureOf(model); }

}  // namespace player
