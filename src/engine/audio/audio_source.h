#pragma once

#include <string>

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace engine {

class ComponentKinds;

/// Plays sounds from where its object is, or from everywhere when it has no range. Hiding it silences it.
/// Its settings may change while it plays; a new `sound` waits for the next `Play`.
/// In data: `<audio sound="fanHum" loop="true" autoplay="true" range="6" volume="0.5" group="master"/>`.
class AudioSource : public Component {
 public:
  explicit AudioSource(Object& object) : Component(object) {}
  AudioSource(Object& object, const DataNode& node);

  /// Plays `sound` from its start.
  void Play();
  /// Ends `sound` and the one-shots.
  void Stop();
  /// Whether `sound` or a one-shot is still going. The same with and without a sound device.
  bool IsPlaying() const;
  /// Plays a sound over whatever else it is playing.
  void PlayOneShot(Sound oneShot, float volumeScale = 1);

  Sound sound;
  bool loop = false;
  bool playsWhenShown = false;
  float volume = 1;
  float pitch = 1;
  float pan = 0;    // from -1, the left ear, to 1; for a source with no range
  float range = 0;  // metres at which it has faded to nothing
  std::string group = "master";

 private:
  void OnShow() override;
  void OnHide() override { Stop(); }

  bool CanPlay() const { return IsEnabled() && object.IsActiveInTree(); }
};

/// The ears. Of several, the one shown last hears. In data: `<listener/>`.
class AudioListener : public Component {
 public:
  using Component::Component;

 private:
  void OnShow() override;
};

/// Lets models and screens name `<audio>` and `<listener>`.
void DefineAudioKinds(ComponentKinds& kinds);

}  // namespace engine
