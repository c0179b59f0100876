#pragma once

#include "engine/scene/object.h"

namespace home {

/// A house door's lock and sounds. The animator beside it turns the leaf, by its bool "open".
/// In data: `<door-lock locked="true"/>`.
class Door : public engine::Component {
 public:
  Door(engine::Object& object, const engine::DataNode& node);

  /// Leaves the door alone until it has swung.
  void Interact();

  bool isLocked;
  bool interactable = true;

 private:
  void OnCreate() override;

  void OpenSfx();
  void CloseSfx();
};

/// The action of a door: opens or closes it, or rattles it while it is locked.
void UseDoor(engine::Object& leaf);
/// The action of a pet shop cage's gate, which has no lock and takes every press.
void UseCageDoor(engine::Object& gate);

}  // namespace home
