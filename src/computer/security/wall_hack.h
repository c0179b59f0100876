#pragma once

#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"

namespace computer {

/// The wall hack: while it is on, the team shooter shows the other side through walls, and may ban the player
/// for it. Running it brings viruses onto the computer.
class WallHack : public engine::Component, public engine::Shared<WallHack> {
 public:
  /// Its window's close button turns it off.
  explicit WallHack(engine::Object& object);

  void WallHackButton();
  void CloseWallHack() { walHackOn = false; }

  bool walHackOn = false;

 private:
  void Start() override;
  void Update(float dt) override;

  engine::Object& walHackOnlineObj = Find("walHackOnlineObj");
  engine::Object& walHackOfflineOBj = Find("walHackOfflineOBj");
  engine::Button& switchBtn = Find<engine::Button>("WallHackButton");
  engine::LastValue<bool> shownOn;
};

}  // namespace computer
