#include "foundation/day/sleep_manager.h"

#include "foundation/day/save_manager.h"
#include "foundation/quests/quest_manager.h"
#include "player/player_controller.h"

namespace foundation {

void SleepManager::Sleep() {
  if (!isSleeping) StartRoutine(SleepNum());
}

engine::Routine SleepManager::SleepNum() {
  isSleeping = true;
  faderAnim.SetBool("on", true);
  player::PlayerController::Instance->Freeze();
  co_await Seconds(1.3f);

  sleepPanel.SetActive(true);
  co_await Seconds(0.2f);

  fellAsleep.Raise();
  co_await Seconds(4);

  aboutToSave.Raise();
  SaveManager::Instance->Save();
  QuestManager::Instance->CompleteQuest(QuestNumber::sleep);
  // The save reaches the disk now, or does not. What changes in the frames after it, such as the coins that
  // running miners bring in every frame, is no part of it.
  const bool isSaved = engine::Store::Instance->Flush();
  co_await NextFrame();
  (isSaved ? savedAnim : unsavedAnim).SetTrigger("saved");
  co_await Seconds(1);

  sleepPanel.SetActive(false);
  faderAnim.SetBool("on", false);
  co_await Seconds(0.3f);

  player::PlayerController::Instance->freezed = false;
  isSleeping = false;
  day = std::min(day + 1, kLastNight);
  kGameDay.Set(day);
  wokeUp.Raise();
}

}  // namespace foundation
