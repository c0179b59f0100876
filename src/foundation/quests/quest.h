#pragma once

#include "engine/data/data_node.h"
#include "engine/scene/object.h"

namespace foundation {

/// A row on a page of the quest panel: `<quest number="4"/>`. It can be completed while its page is hidden.
class Quest : public engine::Component {
 public:
  Quest(engine::Object& object, const engine::DataNode& node);

  void QuestCompleted();
  bool IsQuestCompleted() const;

  const int questNumber;

 private:
  void ShowStatus();
};

}  // namespace foundation
