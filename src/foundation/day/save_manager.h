#pragma once

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace foundation {

/// Whether a night has been saved, so that there is a game to continue.
bool HasSavedGame();

/// Has every feature write and read what it does not store as it changes: places, contents, needs.
class SaveManager : public engine::Component, public engine::Shared<SaveManager> {
 public:
  using Component::Component;

  /// All of it is safely on the disk when the frame ends.
  void Save();
  void Load();

  engine::Event<> saving;
  engine::Event<> loading;
};

}  // namespace foundation
