/*
 * Connects objects in the scene to the shared `Audio`, which holds all the playing state. A source
 * only asks for voices to be started or stopped, and its settings are read from it again each
 * frame.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/component_kinds.h"

namespace engine {

AudioSource::AudioSource(Object& object, const DataNode& node) : Component(object) {
  loop = node.Get("loop", loop);
  playsWhenShown = node.Get("autoplay", playsWhenShown);
  // With autoplay the sound is read even if it is not given, so that leaving it out is reported.
  if (playsWhenShown || node.Has("sound")) sound = Sound(node, "sound");
  volume = node.Get("volume", volume);
  pitch = node.Get("pitch", pitch);
  pan = node.Get("pan", pan);
  range = node.Get("range", range);
  group = node.Text("group", group);
  if (volume < 0) node.Fail("volume", "must not be negative");
  if (pitch <= 0) node.Fail("pitch", "must be above 0");
  if (range < 0) node.Fail("range", "must not be negative");
}

void AudioSource::Play() {
  // Comes before the test, so the old playing ends even if a new one cannot start. One-shots play
  // on.
  Audio::Instance->Stop(*this, /*oneShotsToo=*/false);
  if (sound && CanPlay()) Audio::Instance->Start({.source = *this, .sound = sound});
}

void AudioSource::Stop() {
  // Hiding ends up here too, and may happen when there is no `Audio`.
  if (Audio::Instance) Audio::Instance->Stop(*this, /*oneShotsToo=*/true);
}

bool AudioSource::IsPlaying() const { return Audio::Instance->IsPlaying(*this); }

void AudioSource::PlayOneShot(Sound oneShot, float volumeScale) {
  if (!oneShot || !CanPlay()) return;
  // Nothing is stopped first, so repeated calls overlap.
  Audio::Instance->Start({.source = *this, .sound = oneShot, .isOneShot = true, .volumeScale = volumeScale});
}

void AudioSource::OnShow() {
  // Every showing starts the sound anew, since hiding has ended it.
  if (playsWhenShown) Play();
}

void AudioListener::OnShow() { Audio::Instance->ListenWith(*this); }

void DefineAudioKinds(ComponentKinds& kinds) {
  kinds.Define<AudioSource>("audio");
  kinds.Define<AudioListener>("listener");
}

}  // namespace engine
