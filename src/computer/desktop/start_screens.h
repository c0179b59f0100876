#pragma once

#include <array>

#include "engine/core/last_value.h"
#include "engine/scene/object.h"

// What the monitor shows before the desktop.
namespace computer {

/// Ticks off what the desk in use has, and says what to do next.
class Checklist : public engine::Component {
 public:
  using Component::Component;

 private:
  enum class Mark { tick, cross, excamition };

  void Update(float dt) override;

  engine::LastValue<std::array<Mark, 4>> shownMarks;
};

/// Counts up the parts of the case that is starting.
class BootScreen : public engine::Component {
 public:
  using Component::Component;

 private:
  void OnShow() override;
};

}  // namespace computer
