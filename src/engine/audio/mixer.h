#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/math.h"
#include "engine/core/string_map.h"

namespace engine {

/// Where the mix goes. `memory` lets a test measure it.
enum class AudioOutput { none, speakers, memory };

/// An OpenAL device with a fixed number of channels. Sounds are loaded when they are first played.
class Mixer {
 public:
  using Channel = unsigned;

  static constexpr int kChannelCount = 48;

  struct Settings {
    float gain = 1;
    float pitch = 1;
    Vec3 direction = kForward;  // from the listener, in its own space
    bool loop = false;
  };

  /// None when there is no such output.
  static std::unique_ptr<Mixer> Open(AudioOutput output);
  ~Mixer();

  bool HasFreeChannel() const { return !freeChannels.empty(); }
  /// Takes a free channel.
  Channel Play(Sound sound, double fromSeconds, const Settings& settings);
  void Adjust(Channel channel, const Settings& settings);
  /// Frees the channel at once.
  void Stop(Channel channel);
  /// Frees the channel but lets its sound end, since the device runs a little behind the game.
  void LetRingOut(Channel channel) { freeChannels.push_back(channel); }

  std::vector<Vec2> Record(float seconds);

 private:
  struct Device;

  explicit Mixer(std::unique_ptr<Device> device);
  unsigned BufferOf(Sound sound);

  std::unique_ptr<Device> device;
  std::vector<Channel> channels;
  std::vector<Channel> freeChannels;  // the one free for longest first
  StringMap<unsigned> buffers;
};

}  // namespace engine
