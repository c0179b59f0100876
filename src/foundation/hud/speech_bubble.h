#pragma once

#include "engine/scene/object.h"

namespace foundation {

/// Pops up for as long as it takes to read a line. Its object has an animator with the bool "infoOn".
class SpeechBubble : public engine::Component {
 public:
  using Component::Component;

  /// The time starts again if it shows already.
  void Pop();

 private:
  engine::Pending closing;
};

}  // namespace foundation
