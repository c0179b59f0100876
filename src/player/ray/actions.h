#pragma once

#include <string_view>

#include "engine/core/string_map.h"
#include "engine/scene/object.h"
#include "foundation/hud/tip_manager.h"

namespace player {

class Parts;
struct Item;

/// Shows what a button would do, for this frame, and tells whether it was pressed. An action begins with it:
///
///     if (!Offer(Prompt::F, Tr("Press to Sleep"))) return;
bool Offer(foundation::Prompt prompt, std::string_view text);

/// Warns that the hand, the bag or a cell will not have it: a translation shows longer, to be read.
void Refuse(std::string_view text);

/// What F does with an item in the hand.
struct HandUse {
  std::string_view caption;  // of the button, in English
  void (*use)(const Item& item, float durability);
};

/// What things are good for. An action runs in every frame in which the player aims at its object.
struct RayActions {
  /// For placed belongings, by their item's group.
  engine::StringMap<void (*)(Parts&)> byGroup;
  /// For fixtures, by their `ItemInfo`'s tag.
  engine::StringMap<void (*)(engine::Object&)> byTag;
  /// For what is in reach from twice as far, and even while the player is frozen, by its collider's tag.
  /// Each gives the name to show.
  engine::StringMap<std::string_view (*)(engine::Object&)> fromAfar;
  /// By the item's group.
  engine::StringMap<HandUse> inHand;
};

}  // namespace player
