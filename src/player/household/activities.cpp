/*
 * Runs the toilet and the shower as routines on the player controller: the player is frozen behind
 * the fade while a sound plays, and the needs change once the view is back. The checks come before
 * a routine starts, so a refusal costs nothing. The bed has no routine here and hands over to the
 * sleep manager.
 */
#include "player/household/activities.h"

#include "engine/core/random.h"
#include "engine/text/translation.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/day/sleep_manager.h"
#include "foundation/day/time_manager.h"
#include "foundation/hud/info_manager.h"
#include "foundation/hud/warning_tip_manager.h"
#include "foundation/needs/player_stats.h"
#include "player/player_controller.h"
#include "player/ray/actions.h"

namespace player {
namespace {

using engine::RandomInt;
using engine::Routine;
using engine::Seconds;
using engine::Tr;
using foundation::Clip;
using foundation::InfoManager;
using foundation::InfoType;
using foundation::PlayerStats;
using foundation::Prompt;
using foundation::SleepManager;
using foundation::Warn;

constexpr float kLeastUrge = 30;
constexpr float kShowerEnergy = 5;

void SetAway(bool value) {
  PlayerController::Instance->freezed = value;
  SleepManager::Instance->faderAnim.SetBool("on", value);
}

// Takes 2 seconds in all. The sound waits for the first half second, and the caller goes on only
// after the player is free again.
Routine BehindTheFade(std::string_view clip, float volume) {
  SetAway(true);
  co_await Seconds(0.5f);
  foundation::AudioManager::Instance->PlaySound(clip, volume);
  co_await Seconds(1.5f);
  SetAway(false);
}

// The amount is signed, and the popup gets the same number that is added to the need.
void Change(float& need, InfoType popup, float amount) {
  need += amount;
  InfoManager::Instance->SetInfo(popup, amount);
}

Routine Toilet() {
  co_await BehindTheFade(Clip::pee, 1);
  Change(PlayerStats::Instance->toilet, InfoType::toilet, -RandomInt(30, 100));
  Change(PlayerStats::Instance->hygiene, InfoType::hygiane, -RandomInt(5, 15));
}

Routine Shower(float stars) {
  co_await BehindTheFade(Clip::shower, 0.35f);
  Change(PlayerStats::Instance->hygiene, InfoType::hygiane, DrawShowerGain(stars));
  Change(PlayerStats::Instance->energy, InfoType::energy, -kShowerEnergy);
}

}  // namespace

bool TryToilet() {
  // An urge of exactly 30 is enough.
  if (PlayerStats::Instance->toilet < kLeastUrge) {
    Warn(Tr("I don't want to do this"));
    return false;
  }
  PlayerController::Instance->StartRoutine(Toilet());
  return true;
}

int DrawShowerGain(float stars) {
  // Up to 3 stars share one range. Above that, 4 and 5 are matched exactly and other values give
  // the full 100.
  if (stars <= 3) return RandomInt(50, 60);
  if (stars == 4) return RandomInt(50, 80);
  if (stars == 5) return RandomInt(80, 100);
  return 100;
}

void UseToilet(Parts&) {
  if (Offer(Prompt::F, Tr("Press to make your toilet"))) TryToilet();
}

void UseBathtub(Parts& bathtub) {
  if (!Offer(Prompt::F, Tr("Press to take a shower"))) return;
  // The shower's cost is checked here but taken only after the fade.
  if (PlayerStats::Instance->energy < kShowerEnergy) return Warn(Tr("Owned energy must be greater than 5"));
  PlayerController::Instance->StartRoutine(Shower(bathtub.item.itemValue));
}

void UseBed(Parts&) {
  if (!Offer(Prompt::F, Tr("Press to Sleep"))) return;
  const foundation::TimeManager& clock = *foundation::TimeManager::Instance;
  if (clock.AmiSleeping()) return SleepManager::Instance->Sleep();
  // Shows at least 1, so that a wait of 0.3 hours is not told as 0.
  Warn(Tr("I can sleep after {0} hours", engine::Fixed(std::max(clock.RequiredTimeForSleeping(), 1.0f), 0)));
}

}  // namespace player
