#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/shared.h"
#include "engine/core/string_map.h"

namespace engine {

/// Keeps track of all that sounds, by a clock of its own. The mixer only follows it, so the game
/// behaves the same whether or not anything can be heard.
class Audio : public Shared<Audio> {
 public:
  /// The group that all others feed.
  static constexpr std::string_view kMaster = "master";
  /// At this volume and below, a group is silent.
  static constexpr float kSilentDecibels = -80;

  /// Speakers that cannot be opened are the same as none.
  explicit Audio(AudioOutput output = AudioOutput::none);

  /// Once a frame, after the scene has moved. Sounds go on through a pause, hence real time.
  void Update(float realDt);

  /// 0 dB, where every group starts, leaves its sounds as they are.
  void SetVolume(std::string_view group, float decibels);
  float Volume(std::string_view group) const;

  /// Whether a source with a range stands within it of the ears; one without a range is heard anywhere.
  bool IsInRange(const AudioSource& source) const;

  /// The names of the last few sounds that were started, oldest first.
  const std::vector<std::string_view>& RecentSounds() const { return recentSounds; }

  /// For `AudioOutput::memory`: the next stretch of the mix, as left and right samples.
  std::vector<Vec2> Record(float seconds) { return mixer->Record(seconds); }

 private:
  friend AudioListener;
  friend AudioSource;

  /// One playing of a sound. It holds a channel of the mixer only while it can be heard.
  struct Voice {
    Ref<AudioSource> source;
    Sound sound;
    bool isOneShot = false;
    float volumeScale = 1;
    double played = 0;  // seconds into the sound
    Mixer::Settings settings;
    std::optional<Mixer::Channel> channel;
  };

  void Start(Voice voice);
  void Stop(const AudioSource& source, bool oneShotsToo);
  bool IsPlaying(const AudioSource& source) const;
  void ListenWith(AudioListener& listener);

  Pose Ears() const;
  float GroupGain(std::string_view group) const;
  Mixer::Settings SettingsOf(const Voice& voice, const Pose& ears) const;
  void Mix(Voice& voice);
  bool MakeRoomFor(const Voice& voice);
  void Silence(Voice& voice);
  /// Moves its clock on, and tells whether it has ended.
  bool Advance(Voice& voice, float dt);

  std::unique_ptr<Mixer> mixer;  // none in a silent game
  std::vector<Voice> voices;
  std::vector<Ref<AudioListener>> listeners;  // in the order in which they were shown
  StringMap<float> groupDecibels;
  std::vector<std::string_view> recentSounds;
};

}  // namespace engine
