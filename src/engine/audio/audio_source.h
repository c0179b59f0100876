#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace engine {

/// A baked sound, by the name of its recipe under `data/sounds/`. A wrong name is a `DataError`.
class Sound {
 public:
  Sound() = default;
  explicit Sound(std::string_view name);

  std::string_view Name() const;
  float Seconds() const;
  explicit operator bool() const;
};

/// Plays sounds from where its object is, or from everywhere when it has no range. Hiding it silences it.
/// In data: `<audio sound="fanHum" loop="true" autoplay="true" range="6" volume="0.5" group="master"/>`.
class AudioSource : public Component {
 public:
  explicit AudioSource(Object& object);
  AudioSource(Object& object, const DataNode& node);

  /// Plays `sound` from its start.
  void Play();
  void Stop();
  /// The same with and without a sound device.
  bool IsPlaying() const;
  /// Plays a sound over whatever else it is playing.
  void PlayOneShot(Sound oneShot, float volumeScale = 1);

  Sound sound;
  bool loop = false;
  bool playsWhenShown = false;
  float volume = 1;
  float pitch = 1;
  float pan = 0;    // from -1, the left ear, to 1
  float range = 0;  // metres at which it has faded to nothing
  std::string group = "master";
};

/// The ears. Of several, the one shown last hears. In data: `<listener/>`.
class AudioListener : public Component {
 public:
  using Component::Component;
};

}  // namespace engine
