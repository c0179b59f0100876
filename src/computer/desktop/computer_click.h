#pragma once

#include "engine/scene/object.h"

namespace computer {

/// Every button and toggle on the computer's screen clicks by itself, so only a click that no tap brings
/// about needs this. It sounds once in a frame, however often it is asked for.
void ComputerClickSfx();

/// `<silent/>` takes that click from the controls of an element, and of all below it.
class Silent : public engine::Component {
 public:
  using Component::Component;
};

}  // namespace computer
