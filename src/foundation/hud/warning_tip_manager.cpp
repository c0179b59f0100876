/*
 * Shows one warning at a time with a random sound, and closes it on a timer.
 */
#include "foundation/hud/warning_tip_manager.h"

#include "engine/core/random.h"
#include "foundation/audio/audio_manager.h"

namespace foundation {
namespace {

constexpr std::string_view kWarningClips[] = {"warning1", "warning2", "warning3"};

}  // namespace

void WarningTipManager::ShowWarning(std::string_view desc, float closeDelay) {
  // Also keeps timers from overlapping: no new warning starts before the last one's close has run,
  // so an old timer cannot cut it short.
  if (tipAnim.GetBool("on")) return;
  tipAnim.SetBool("on", true);
  destTxt.SetText(desc);
  CallAfter(closeDelay, &WarningTipManager::CloseWarning);
  AudioManager::Instance->PlaySound(engine::RandomPick(kWarningClips), 0.4f);
}

void WarningTipManager::CloseWarning() { tipAnim.SetBool("on", false); }

}  // namespace foundation
