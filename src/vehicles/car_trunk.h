#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/data/data_node.h"
#include "player/bag/container_panel.h"

namespace vehicles {

/// Twelve places at a car's back. In data, with what a new game finds there:
/// `<trunk saved-as="dadyCar" holds="keyboard1 mouse1"/>`.
class CarTrunk : public player::Container {
 public:
  CarTrunk(engine::Object& object, const engine::DataNode& node);

  void SaveCarTrunk() const { Save(carTrunkSaveString); }
  void LoadCarTrunk() { Load(carTrunkSaveString); }
  /// Miners count toward the player's limit wherever they are kept.
  int GetCarTrunkMinerCount() const;

 private:
  const std::string carTrunkSaveString;
};

/// The one panel that all trunks share.
class CarTrunkManager : public player::ContainerPanel, public engine::Shared<CarTrunkManager> {
 public:
  explicit CarTrunkManager(engine::Object& object)
      : ContainerPanel(object, "vehicles/trunk", foundation::Clip::closeCarTrunk, 0.3f) {}

  void OpenCarTrunkPanel(CarTrunk& carTrunk);
  /// Gives the trunk what the cells hold, and the needs back to the HUD.
  void CloseCarTrunkPanel();
};

void UseCarTrunk(engine::Object& trunk);

}  // namespace vehicles
