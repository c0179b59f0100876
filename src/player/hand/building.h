#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "player/items/parts.h"

namespace player {

class Hand;

/// Building mode: shows the held object where the player looks, green or red, and places it there.
class Building {
 public:
  Building(Hand& hand, const engine::Object& cam) : hand(hand), cam(cam) {}

  /// One frame's buttons and preview. `hit` is what lies under the crosshair.
  void Step(const std::optional<engine::Hit>& hit, float dt);
  bool IsBuildable() const { return isBuildable; }

  /// The hand's object, while it is being placed.
  engine::Ref<Parts> buildableItem;

 private:
  void Start();
  void Preview(const std::optional<engine::Hit>& hit);
  void Place(const engine::Hit& hit);
  void Cancel();
  void End();
  /// Keeps the looks of its renderers, however many, while the preview colours them.
  void SaveObjectMaterial();
  void MakeMeshNormalMaterial();

  Hand& hand;
  const engine::Object& cam;
  float quaterionY = 0;  // the yaw, which is kept from one object to the next
  bool isBuildable = false;
  std::vector<std::pair<engine::Ref<engine::MeshRenderer>, std::optional<engine::Material>>> savedMaterials;
};

}  // namespace player
