#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "foundation/talk/dialog_line.h"

namespace engine {
class Button;
}

namespace foundation {

class SpeechBubble;

/// Leads a conversation: offers the answers, has the player say the chosen one, and shows the reply.
class DialogManager : public engine::Component, public engine::Shared<DialogManager> {
 public:
  explicit DialogManager(engine::Object& object);

  /// The speaker's animator has "talk" set while a reply shows.
  void StartDialog(DialogLine& speaker);

 private:
  void Offer(const DialogScriptable& node);
  void ClickedAnswer(std::size_t index);
  engine::Routine NpcTalkingRoutine(const DialogScriptable::Answer* answer);
  void GenerateNpcDialogPanel(std::string_view npcContent);
  void CloseDialog();

  SpeechBubble& npcDialogPanel;
  engine::Object& dialogSelectionPanel;
  std::vector<engine::Button*> allTakingButtons;
  engine::Ref<DialogLine> npc;
  const DialogScriptable* currentPlayerDialog = nullptr;  // none unless answers are on offer
};

}  // namespace foundation
