#pragma once

#include "engine/scene/object.h"

namespace foundation {

/// The neighbour. His object has a `DialogLine`, which he goes through once.
class MadTovrin : public engine::Component {
 public:
  using Component::Component;

  void Talk();

 private:
  engine::Object& tovrinTalkingPoint = Find("tovrinTalkingPoint");
};

/// The action of the fixture "madtovrin".
void TalkToTovrin(engine::Object& tovrin);

}  // namespace foundation
