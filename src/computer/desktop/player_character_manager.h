#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace computer {

/// The player's body on the desk's chair, for the webcam to see.
class PlayerCharacterManager : public engine::Component, public engine::Shared<PlayerCharacterManager> {
 public:
  explicit PlayerCharacterManager(engine::Object& object);

  void SetPlayerPositionChair();
  void ClosePlayer() { playerCharacter.SetActive(false); }

  engine::Object& playerCharacter;
};

}  // namespace computer
