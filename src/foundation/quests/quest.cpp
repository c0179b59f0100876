/*
 * Keeps a quest's completion in the store under a key with the quest's number, and shows either
 * the completed mark or the hint to match.
 */
#include "foundation/quests/quest.h"

#include "engine/store/key.h"

namespace foundation {
namespace {

constexpr engine::Key<int> kQuestDone{"qvdquest"};

}  // namespace

Quest::Quest(engine::Object& object, const engine::DataNode& node)
    : Component(object), questNumber(node.Get<int>("number")) {
  ShowStatus();
}

void Quest::QuestCompleted() {
  // Stored before ShowStatus, which reads it back; 50 passes the test for more than 4.
  kQuestDone.Numbered(questNumber).Set(50);
  ShowStatus();
}

bool Quest::IsQuestCompleted() const { return kQuestDone.Numbered(questNumber).Get() > 4; }

void Quest::ShowStatus() {
  Find("questCompleted").SetActive(IsQuestCompleted());
  Find("hint").SetActive(!IsQuestCompleted());
}

}  // namespace foundation
