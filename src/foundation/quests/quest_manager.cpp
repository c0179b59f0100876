/*
 * Shows one page of quests at a time and moves on as pages are finished. A reported deed goes
 * through CompleteQuest, which marks the quest, and CheckQuestPanel, which stores the new page
 * number and has ShowPage display it.
 */
#include "foundation/quests/quest_manager.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/store/key.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/quests/quest.h"

namespace foundation {
namespace {

constexpr engine::Key<int> kQuestPanelNumber{"questpanelnumber"};

// A page without quests counts as finished, and is passed over.
bool IsFinished(const engine::Object& page) {
  bool finished = true;
  page.ForEachBelow<Quest>([&](const Quest& quest) { finished = finished && quest.IsQuestCompleted(); });
  return finished;
}

}  // namespace

QuestManager::QuestManager(engine::Object& object)
    : Component(object), questPanel(Find<engine::Animator>("questPanel")) {}

void QuestManager::Start() {
  // One past the last page means that all are done; anything else outside the pages starts them again.
  questPanelNumber = kQuestPanelNumber.Get();
  if (questPanelNumber < 0 || questPanelNumber > std::ssize(questPanels.Children())) questPanelNumber = 0;
  // Has to come before ShowPage, which toggles the panel when all is done: opened first, it ends
  // up closed.
  questPanel.SetBool("open", true);
  ShowPage();
}

void QuestManager::Update(float) {
  if (engine::ButtonDown("quests")) questPanel.ToggleBool("open");
}

void QuestManager::CompleteQuest(int questNumber) {
  // Looks through all the pages, not just the one on show, so a deed done early counts as well.
  questPanels.ForEachBelow<Quest>([&](Quest& quest) {
    if (quest.questNumber != questNumber || quest.IsQuestCompleted()) return;
    quest.QuestCompleted();
    AudioManager::Instance->PlaySound(Clip::questCompleted, 0.6f);
    CheckQuestPanel();
  });
}

void QuestManager::CheckQuestPanel() {
  // A loop, since quests on later pages may be done already and several pages can fall at once.
  // The first test also keeps the index within the pages.
  while (!AllQuestCompleted() && IsFinished(*questPanels.Children()[questPanelNumber])) {
    kQuestPanelNumber.Set(++questPanelNumber);
    ShowPage();
  }
}

void QuestManager::ShowPage() {
  for (int i = 0; const auto& page : questPanels.Children()) page->SetActive(i++ == questPanelNumber);
  Find("allQuestCompletedPanel").SetActive(AllQuestCompleted());
  if (AllQuestCompleted()) questPanel.ToggleBool("open");
}

bool QuestManager::AllQuestCompleted() const {
  return questPanelNumber >= std::ssize(questPanels.Children());
}

}  // namespace foundation
