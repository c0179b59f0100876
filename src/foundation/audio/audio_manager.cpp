#include "foundation/audio/audio_manager.h"

namespace foundation {

AudioManager::AudioManager(engine::Object& object) : Component(object) {
  // A missing recipe would otherwise stop the game the first time that its sound is asked for.
  for (const std::string_view clip : Clip::kAll) engine::Sound{clip};
}

void AudioManager::PlaySound(std::string_view clip, float volume, float delay) {
  const engine::Sound sound(clip);
  if (delay <= 0) return mySource.PlayOneShot(sound, volume);
  CallAfter(delay, [this, sound, volume] { mySource.PlayOneShot(sound, volume); });
}

}  // namespace foundation
