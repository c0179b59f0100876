/*
 * Opens the game in one of two ways, by whether a save exists. A saved game is loaded and the
 * stats panel shown at once; a new one gets its first money, day and weight while a timed routine
 * plays the wake-up scene. The two share the revolver flag, which decides whether the shot can
 * still be heard.
 */
#include "foundation/start/game_start_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/text/translation.h"
#include "foundation/counters.h"
#include "foundation/cutaway_camera.h"
#include "foundation/day/save_manager.h"
#include "foundation/day/time_manager.h"
#include "foundation/gender.h"
#include "foundation/hud/character_info.h"
#include "foundation/hud/streamer_badge.h"
#include "foundation/money.h"
#include "foundation/needs/player_stats.h"
#include "foundation/quests/quest_manager.h"
#include "player/player_controller.h"
#include "player/ray/crosshair.h"
#include "player/ray/player_ray.h"

namespace foundation {

using engine::Animator;
using engine::AudioSource;
using engine::RandomInt;
using engine::Tr;
using player::PlayerController;

GameStartManager::GameStartManager(engine::Object& object, engine::Object& town)
    : Component(object),
      wakeUpCamera(MakeCutawayCamera(town.Find("wakeUpCamera"))),
      startDogAnimator(town.Find<Animator>("startDog/dog")),
      tovrin(town.Find("Tovrin")),
      phoneInfoObj(town.Find("phoneInfoObj")) {
  // The voice sits on the dog's parent object, so the animator's bark event has to be tied to it
  // here.
  auto& dogVoice = town.Find<AudioSource>("startDog");
  startDogAnimator.ClipEvent("bark").Listen(dogVoice, &AudioSource::Play);
}

void GameStartManager::Start() {
  if (HasSavedGame()) return ContinueGame();
  SetUpNewGame();
}

// The hint under the phone's button goes as soon as the phone is taken out, shown or not.
void GameStartManager::Update(float) {
  if (engine::ButtonDown("phone")) phoneInfoObj.SetActive(false);
}

void GameStartManager::ContinueGame() {
  // Marks the shot as already heard, so that walking through its trigger after a load does
  // nothing.
  revolversfxistrigged = true;
  startDogAnimator.Play("sit");
  SaveManager::Instance->Load();
  PlayerController::Instance->StatsPanelControl(true);
  CallAfter(2, [] { StreamerBadge::Instance->CheckSkillInfo(); });
}

void GameStartManager::SetUpNewGame() {
  StartRoutine(StartWakeUpRoutine());
  TimeManager::Instance->awakeTime = 10;
  kMoney.Set(static_cast<float>(900 + RandomInt(1, 20)));
  kCardMoney.Set(static_cast<float>(RandomInt(700, 850)));
  kGeneralDayCount.Set(1);
  kStreamerPoint.Set(1);
  kStaticWeight.Set(PlayerIsWoman() ? RandomInt(55, 68) : RandomInt(80, 90));
  // Both weights are read back from the key, so they start equal to each other and to what is
  // stored.
  PlayerStats::Instance->staticWeight = PlayerStats::Instance->dynamicWeight = kStaticWeight.Get();
  // Raised last, so that listeners find the money, day and weight already set.
  newGameSetUp.Raise();
}

// The player lies frozen for 8 seconds, then can move as the eyes open. The eyelids go at 10
// seconds, and the panels return at 12, since the call after 4 seconds is counted from the eighth.
engine::Routine GameStartManager::StartWakeUpRoutine() {
  PlayerController::Instance->Freeze();
  QuestManager::Instance->questPanel.object.SetActive(false);
  PlayerController::Instance->playerRay->crosshair.Show(false);
  wakeUpCamera.SetActive(true);
  wakeUpEyes.SetActive(true);
  co_await Seconds(8);

  startDogAnimator.SetTrigger("idle");
  PlayerController::Instance->freezed = false;
  wakeUpCamera.SetActive(false);
  wakeUpEyes.Require<Animator>().SetTrigger("eyesopen");
  CallAfter(4, &GameStartManager::OpenPlayerStats);
  phoneInfoObj.SetActive(true);
  wokeUp.Raise();
  co_await Seconds(2);

  // The eyelids stay active for 2 seconds after their trigger, as hiding them sooner would cut
  // their animation short.
  wakeUpEyes.SetActive(false);
}

// Gives back the quest panel and the crosshair, which the wake-up routine hid.
void GameStartManager::OpenPlayerStats() {
  PlayerController::Instance->StatsPanelControl(true);
  QuestManager::Instance->questPanel.object.SetActive(true);
  PlayerController::Instance->playerRay->crosshair.Show(true);
  StreamerBadge::Instance->CheckSkillInfo();
}

void GameStartManager::TriggedRevolverSfx() {
  if (revolversfxistrigged) return;
  revolversfxistrigged = true;
  tovrin.Require<AudioSource>().Play();
  Think(Tr("shit.. what happened!"));
}

}  // namespace foundation
