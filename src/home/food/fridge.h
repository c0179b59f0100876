#pragma once

#include "engine/core/shared.h"
#include "player/bag/container_panel.h"
#include "player/items/parts.h"

namespace home {

/// Holds nine foods, which spoil slowly in it.
class Fridge : public player::Container, public player::ItemBehaviour {
 public:
  explicit Fridge(engine::Object& object);

  std::string_view WhyNotStowed(player::Stowing stowing) const override;

  /// One night's spoiling.
  void AddDurabilityAllFoods();
};

/// The one panel that all fridges share.
class FridgeManager : public player::ContainerPanel, public engine::Shared<FridgeManager> {
 public:
  explicit FridgeManager(engine::Object& object) : ContainerPanel(object, "home/fridge") {}
};

void UseFridge(player::Parts& part);

}  // namespace home
