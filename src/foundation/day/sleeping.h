#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace foundation {

/// Shows one tip after another on the sleep panel.
class Sleeping : public engine::Component {
 public:
  explicit Sleeping(engine::Object& object);

 private:
  void OnShow() override { StartRoutine(ShowTips()); }
  engine::Routine ShowTips();

  std::vector<std::string> sleepingInfoTxt;
};

}  // namespace foundation
