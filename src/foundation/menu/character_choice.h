#pragma once

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace foundation {

/// The screen on which a new game's streamer is chosen, with the figure on show in the menu's room.
class CharacterChoice : public engine::Component {
 public:
  CharacterChoice(engine::Object& object, engine::Object& room);

  void Open();

  engine::Event<> confirmed;
  engine::Event<> closed;

 private:
  void Start() override { ShowCharacter(); }

  void SetGender(std::string_view gender);
  void ShowCharacter();
  void BackButton();

  engine::Object& editCharacterCanvas = Find("editCharacterCanvas");
  engine::Object& editCharacterCamera;
  engine::Object& man;
  engine::Object& woman;
  engine::Pending settling;
};

}  // namespace foundation
