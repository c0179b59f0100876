#pragma once

#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/render/texture.h"

namespace player {

/// One kind of thing that the player can own. Cells, shops and world objects all point to the same record.
struct Item {
  /// The site that sells it. What none sells is found in town.
  enum class Shop { none, web, food };

  /// Reads an `<item>`, whose one child is its model.
  explicit Item(const engine::DataNode& node);

  /// Its picture, drawn from its model.
  engine::Picture ItemSprite() const;

  std::string itemName;       // the id, which is what gets stored
  std::string showdItemName;  // in the player's language, like the description
  std::string itemInfo;
  std::string itemGroup;  // decides what it does, and where the hand holds it
  std::string message;    // a garment's wear cell, or "smallshelf"
  float itemPrice = 0;
  float itemValue = 0;  // stars, from 0.5 to 6
  Shop shop = Shop::none;

  // As an object in the world
  engine::DataNode model;
  float mass = 1;
  std::string clampname;                        // the surface that it offers to others
  std::vector<std::string> requiredClampNames;  // the surfaces that it can be placed on
  bool tagClampRequired = false;                // only the building's own surfaces count
  bool isStaticClippedWall = false;             // it hangs from a wall or a ceiling
  bool lockableItem = false;
  bool isFurniture = false;  // it draws no electricity

  // Food
  bool isFood = false;
  float calories = 0;
  float happiness = 0;
  float food = 0;

  // Clothes
  bool isCloth = false;
  float charismaPoint = 0;
  float heatPoint = 0;

  // Computer parts
  bool isComputerComponents = false;
  bool isMotherboard = false;
  bool isCpu = false;
  bool isRam = false;
  bool isDisplayCard = false;
  bool isHdd = false;
  std::string componentType;  // the case's cell that takes it
  std::string socketName;
  float ghz = 0;
  int ramGB = 0;
  int ramMhz = 0;
  int displayCardGB = 0;
  int hddCapacity = 0;
  int hddSpeed = 0;
};

}  // namespace player
