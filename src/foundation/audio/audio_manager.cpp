#include "foundation/audio/audio_manager.h"

namespace foundation {

void AudioManager::PlaySound(std::string_view clip, float volume, float delay) {
  const engine::Sound sound(clip);
  if (delay <= 0) return mySource.PlayOneShot(sound, volume);
  CallAfter(delay, [this, sound, volume] { mySource.PlayOneShot(sound, volume); });
}

}  // namespace foundation
