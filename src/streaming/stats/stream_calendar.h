#pragma once

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace streaming {

/// A cell for every night: green with a tick for a day with a stream, red with a cross for one without.
class StreamCalendar : public engine::Component, public engine::Shared<StreamCalendar> {
 public:
  using Component::Component;

  void AddNewDayCalendar();

  /// A stream was started since the last night.
  bool streamisopenedtoday = false;
};

}  // namespace streaming
