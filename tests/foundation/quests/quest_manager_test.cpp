/*
 * Completes quests by number and checks the sound, the stored progress and the page on the panel,
 * including after a continue and at the very end.
 */
#include "foundation/quests/quest_manager.h"

#include "engine/animation/animator.h"
#include "tests/game_test_base.h"

namespace foundation {
namespace {

class Quests : public MainSceneTest {
 protected:
  Quests() { Play("wait 4.5"); }

  void Complete(std::initializer_list<int> numbers) {
    for (const int number : numbers) QuestManager::Instance->CompleteQuest(number);
    Play("wait 0.5");
  }
};

TEST_F(Quests, EachCountsOnceAndPagesThatWereDoneEarlyArePassedOver) {
  Complete({3, 4, 1});
  EXPECT_EQ(LastSound(), "questCompleted");
  const auto sounds = engine::Audio::Instance->RecentSounds();
  // Number 1 is a repeat, and 9 and 13 are missing from the list that finishes all quests below.
  // None may add a sound, and 9 must not be stored as done.
  Complete({1, 9, 13});
  EXPECT_EQ(engine::Audio::Instance->RecentSounds(), sounds);
  Play("expect text \"Talk to Tovrin\"\nexpect key qvdquest9 == 0");

  // Quests 3 and 4 were done early, so finishing 2 leads straight to the channel page.
  Complete({2});
  Play(R"(
    expect key questpanelnumber == 2
    expect text "Start your channel"
    tap @foldQuests
    until 1 no-text "Start your channel"
    tap "Quests"
    until 1 text "Start your channel"

    set savedgamestatus string gameissaved
    restart
    continue
    until 1 text "Start your channel"
  )");
}

TEST_F(Quests, TheLastOneFoldsThePanelOverTheClosingPage) {
  Complete({1, 2, 3, 4, 5, 6, 7, 8, 10, 11});
  EXPECT_TRUE(QuestManager::Instance->questPanel.GetBool("open"));
  Complete({12});
  EXPECT_FALSE(QuestManager::Instance->questPanel.GetBool("open"));
  Play("key J\nuntil 1 text \"All quests are done\"");
}

}  // namespace
}  // namespace foundation
