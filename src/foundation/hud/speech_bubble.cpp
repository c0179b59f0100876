/*
 * Opens the bubble with a sound and closes it after three seconds.
 */
#include "foundation/hud/speech_bubble.h"

#include "engine/animation/animator.h"
#include "foundation/audio/audio_manager.h"

namespace foundation {
namespace {

constexpr float kReadingSeconds = 3;

}  // namespace

void SpeechBubble::Pop() {
  auto& animator = object.Require<engine::Animator>();
  // Drops the close still due from an earlier pop: popping at 0 and 2 seconds closes at 5, not 3.
  closing.Cancel();
  animator.SetBool("infoOn", true);
  AudioManager::Instance->PlaySound(Clip::bambooHit, 0.3f);
  closing = CallAfter(kReadingSeconds, [&animator] { animator.SetBool("infoOn", false); });
}

}  // namespace foundation
