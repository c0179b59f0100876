/*
 * Plays a conversation as a cycle: Offer shows a button for each answer, ClickedAnswer takes the
 * choice, and NpcTalkingRoutine shows both lines and offers the next node. An answer with no next
 * node leaves the cycle through CloseDialog. The nodes belong to the speaker's DialogLine, which
 * must therefore outlive the talk.
 */
#include "foundation/talk/dialog_manager.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/text/translation.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/ads/advertisements.h"
#include "foundation/hud/character_info.h"
#include "foundation/hud/speech_bubble.h"
#include "foundation/quests/quest_manager.h"
#include "foundation/talk/talking_camera_manager.h"

namespace foundation {
namespace {

using engine::Button;
using engine::Text;
using engine::Tr;

constexpr float kSecondsPerLine = 3.5f;
constexpr std::string_view kColorCode = "f7b733";  // of the speaker's name

}  // namespace

DialogManager::DialogManager(engine::Object& object)
    : Component(object),
      npcDialogPanel(Find("npcDialogPanel").Add<SpeechBubble>()),
      dialogSelectionPanel(Find("dialogSelectionPanel")) {
  // A button's index is its place in this walk, and it picks the answer with the same index.
  dialogSelectionPanel.ForEachBelow<Button>([this](Button& button) {
    button.clicked.Listen(*this, [this, index = allTakingButtons.size()] { ClickedAnswer(index); });
    allTakingButtons.push_back(&button);
  });
}

void DialogManager::StartDialog(DialogLine& speaker) {
  npc = speaker;
  Offer(*speaker.playerDialog);
}

void DialogManager::Offer(const DialogScriptable& node) {
  currentPlayerDialog = &node;
  for (Button* button : allTakingButtons) button->object.SetActive(false);
  for (std::size_t i = 0; i < node.answers.size(); ++i) {
    // The checked access throws if the panel has fewer buttons than the node has answers.
    engine::Object& button = allTakingButtons.at(i)->object;
    button.Find<Text>("selectionTxt").SetTranslated(node.answers[i].playerButtonMessage);
    button.SetActive(true);
  }
  dialogSelectionPanel.SetActive(true);
}

void DialogManager::ClickedAnswer(std::size_t index) {
  if (!currentPlayerDialog) return;
  const DialogScriptable::Answer& answer = currentPlayerDialog->answers[index];
  // Cleared before anything else, so that a second click is ignored until the next Offer. The
  // answer stays valid, as its node owns it.
  currentPlayerDialog = nullptr;
  dialogSelectionPanel.SetActive(false);
  if (!answer.next) return CloseDialog();
  StartRoutine(NpcTalkingRoutine(&answer));
}

// The player's line has 3.5 seconds and the reply another 3.5, so the next answers come 7 seconds
// after the click.
engine::Routine DialogManager::NpcTalkingRoutine(const DialogScriptable::Answer* answer) {
  auto& npcAnimator = npc->object.Require<engine::Animator>();
  Think(Tr(answer->playerAnswer));
  co_await Seconds(kSecondsPerLine);

  GenerateNpcDialogPanel(Tr(answer->npcMessage));
  npcAnimator.SetBool("talk", true);
  co_await Seconds(kSecondsPerLine);

  npcAnimator.SetBool("talk", false);
  Offer(*answer->next);
}

void DialogManager::GenerateNpcDialogPanel(std::string_view npcContent) {
  Find<Text>("npcContentTxt")
      .SetMarkup(fmt::format("<color=#{}>{}: </color>{}", kColorCode, npc->npcName, npcContent));
  npcDialogPanel.Pop();
}

void DialogManager::CloseDialog() {
  // This also unfreezes the player.
  TalkingCameraManager::Instance->TalkingCameraClose();
  QuestManager::Instance->CompleteQuest(QuestNumber::talk);
  Advertisements::Instance->ShowInterstialAd();
}

}  // namespace foundation
