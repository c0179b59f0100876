/*
 * Loads every model and screen by name, then goes through the item catalogue to see that items can
 * be told apart, carry their texts, can be spawned into the hand, and fill the groups the game
 * needs. A data error is caught for each entry and added as a failure, so one run lists all the
 * broken entries instead of ending at the first.
 */
#include <map>
#include <set>

#include "engine/model/models.h"
#include "engine/ui/row_template.h"
#include "engine/ui/screens.h"
#include "player/hand/hand_anchors.h"
#include "player/items/all_game_objets.h"
#include "tests/game_test_base.h"

namespace scenes {
namespace {

using engine::Models;
using engine::Screens;
using player::AllGameObjets;
using player::Item;

using Content = MainSceneTest;

// The loading comes in as a function so that it runs inside the try, where an error can be tied to
// the name. A row template gets one row added, so that mistakes in the row itself come out too and
// not just those in the screen around it.
void ExpectLoads(const std::string& name, const std::function<engine::Template()>& load) {
  try {
    const engine::Object& copy = load().CopyHidden(engine::SceneRoot());
    copy.ForEachBelow<engine::RowTemplate>([](engine::RowTemplate& rows) { rows.Add(); });
  } catch (const engine::DataError& error) {
    ADD_FAILURE() << name << ": " << error.what();
  }
}

TEST_F(Content, EveryModelAndScreenLoads) {
  for (const std::string& name : Models::Instance->Names())
    ExpectLoads(name, [&] { return Models::Instance->Get(name); });
  for (const std::string& path : Screens::Instance->Paths())
    ExpectLoads(path, [&] { return Screens::Instance->Get(path); });
}

/// What tells one item's look from another's: its model and the values given to it.
std::string LookOf(const engine::DataNode& model) {
  // A kind "box" with size=2 and a child "leg" gives "box size=2 (leg)". The brackets keep a
  // child's values apart from its parent's. Attributes and children are taken in the order they
  // are stored, so the order is part of the look.
  std::string look = model.kind;
  for (const auto& [name, value, place, wasRead] : model.attributes) look += " " + name + "=" + value;
  for (const engine::DataNode& child : model.children) look += " (" + LookOf(child) + ")";
  return look;
}

TEST_F(Content, EveryItemHasAModelOfItsOwnAndIsHeldInTheHand) {
  engine::Object& cam = engine::SceneRoot().AddChild("cam");
  const player::HandAnchors anchors{cam};
  std::map<std::string, std::string> looks;
  for (const Item& item : AllGameObjets::Instance->allItems) {
    SCOPED_TRACE(item.itemName);
    // emplace keeps the entry that is already there, so for a repeated look the failure names the
    // first item that had it.
    const auto [other, isNew] = looks.emplace(LookOf(item.model), item.itemName);
    EXPECT_TRUE(isNew) << "looks like " << other->second;
    EXPECT_FALSE(item.showdItemName.empty());
    EXPECT_FALSE(item.itemInfo.empty());
    try {
      anchors.Attach(AllGameObjets::Instance->Spawn(item, {}));
    } catch (const engine::DataError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

TEST_F(Content, TheCatalogueHasEveryGroupAndEnoughGrades) {
  // Reading a missing group through [] gives 0, so an empty group fails its own check below and
  // the others are still tried.
  std::map<std::string, int> inGroup;
  std::map<std::string, int> worn;
  std::set<std::string> sockets;
  int foodsSold = 0;
  for (const Item& item : AllGameObjets::Instance->allItems) {
    ++inGroup[item.itemGroup];
    // For clothes, message holds the part of the body they are worn on, one of the four cells
    // checked below.
    if (item.isCloth) ++worn[item.message];
    // A set, because the check is for different socket names: ten parts that all share one socket
    // would still count as 1.
    if (item.isCpu || item.isMotherboard) sockets.insert(item.socketName);
    foodsSold += item.shop == Item::Shop::food;
  }
  // Whatever the hand can hold.
  for (const char* group :
       {"table",     "case",        "keyboard", "mouse",  "screen",    "chair",   "microphone",
        "console",   "joystick",    "ups",      "drink",  "mousepad",  "webcam",  "air",
        "ceiling",   "headset",     "vr",       "vent",   "greenbox",  "softbox", "pictures",
        "poster",    "displaycard", "cpu",      "ram",    "mainboard", "hdd",     "tvtable",
        "sofa",      "fireplace",   "tv",       "fridge", "wm",        "shelf",   "bathtub",
        "bed",       "stool",       "vase",     "toy",    "miner",     "lamp",    "syringe",
        "trashitem", "pill",        "cat",      "toilet", "food",      "cloth",   "computercomponents"}) {
    EXPECT_GT(inGroup[group], 0) << group;
  }
  // Something better to save for.
  for (const char* group : {"mainboard", "cpu",      "ram",        "hdd",    "displaycard", "screen", "case",
                            "keyboard",  "mouse",    "microphone", "webcam", "headset",     "vr",     "ups",
                            "console",   "joystick", "table",      "chair",  "bed",         "bathtub"}) {
    EXPECT_GE(inGroup[group], 3) << group;
  }
  for (const char* cell : {"hat", "torso", "pant", "shoes"}) EXPECT_GE(worn[cell], 3) << cell;
  EXPECT_GE(sockets.size(), 2u);
  EXPECT_GE(foodsSold, 15);
  for (const char* id : {"food32", "food38", "syringe1"})
    EXPECT_TRUE(AllGameObjets::Instance->FindItem(id)) << id;
}

}  // namespace
}  // namespace scenes
