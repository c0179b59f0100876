#pragma once

#include <string>
#include <vector>

#include "engine/core/string_map.h"
#include "engine/data/data_node.h"
#include "engine/scene/component.h"

namespace foundation {

/// One turn of a conversation: the answers that the player is offered. Its texts are in English.
struct DialogScriptable {
  static constexpr std::size_t kMostAnswers = 5;

  struct Answer {
    std::string playerButtonMessage;
    std::string playerAnswer;
    std::string npcMessage;
    const DialogScriptable* next = nullptr;  // none for the answer that ends the conversation
  };

  std::vector<Answer> answers;
};

/// All that a character has to say.
class DialogLine : public engine::Component {
 public:
  DialogLine(engine::Object& object, const engine::DataNode& dialog);

  const std::string npcName;
  const DialogScriptable* playerDialog = nullptr;  // the first turn
  bool dialogCompleted = false;

 private:
  DialogScriptable::Answer ReadAnswer(const engine::DataNode& answer) const;
  const DialogScriptable& NodeNamedBy(const engine::DataNode& node, std::string_view attribute) const;

  engine::StringMap<DialogScriptable> nodes;
};

}  // namespace foundation
