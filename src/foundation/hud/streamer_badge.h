#pragma once

#include "engine/core/shared.h"
#include "engine/ui/text.h"
#include "foundation/counters.h"

namespace foundation {

/// The number on the skills' button, which says that there are points to spend.
class StreamerBadge : public engine::Component, public engine::Shared<StreamerBadge> {
 public:
  using Component::Component;

  void CheckSkillInfo() {
    if (kStreamerPoint.Get() <= 0) return;
    streamInfo.SetActive(true);
    streamInfoTxtPoint.SetText(std::to_string(kStreamerPoint.Get()));
  }

  engine::Object& streamInfo = Find("streamInfo");

 private:
  engine::Text& streamInfoTxtPoint = Find<engine::Text>("streamInfoTxtPoint");
};

}  // namespace foundation
