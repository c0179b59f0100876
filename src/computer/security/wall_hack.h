#pragma once

#include <array>

#include "engine/core/last_value.h"
#include "engine/core/shared.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"

namespace engine {
class Outline;
}  // namespace engine

namespace computer {

/// The wall hack: while it is on, the team shooter shows the other side through walls, and may ban the player
/// for it. Running it brings viruses onto the computer.
class WallHack : public engine::Component, public engine::Shared<WallHack> {
 public:
  /// Its window's close button turns it off.
  explicit WallHack(engine::Object& object);

  void WallHackButton();
  void CloseWallHack();

  bool walHackOn = false;
  /// The outlines of the shooter's bots of each side, and the side that the player plays on, which the
  /// shooter gives it as it is built.
  std::array<engine::Outline*, 5> tEnemy{};
  std::array<engine::Outline*, 5> ctEnemy{};
  const bool* isT = nullptr;

 private:
  void Start() override;
  void Update(float dt) override;
  void ShowOutlines(bool t, bool ct) const;

  engine::Object& walHackOnlineObj = Find("walHackOnlineObj");
  engine::Object& walHackOfflineOBj = Find("walHackOfflineOBj");
  engine::Button& switchBtn = Find<engine::Button>("WallHackButton");
  engine::LastValue<bool> shownOn;
};

}  // namespace computer
