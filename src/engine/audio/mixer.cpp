/*
 * Wraps an OpenAL device and hands out its sources as numbered channels. `Play` takes a channel
 * from the free list, `Adjust` changes it while it sounds, and `Stop` or `LetRingOut` puts it
 * back. The caller must make sure that a channel is free before `Play`, and must forget its number
 * after giving it back.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL_audio.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kRecordingRate = 44100;
// OpenAL holds a source to a gain of 1 unless its maximum is raised, so louder volumes would have
// no effect.
constexpr float kHighestGain = 10;

/// Closes standard error while it lives. The system's sound libraries complain there, at length, about
/// every device that they try and do not find.
class QuietErrors {
 public:
  QuietErrors() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    // Standard error now has its own hold on the null device, so this one is not needed.
    close(nowhere);
  }
  ~QuietErrors() {
    dup2(original, STDERR_FILENO);
    close(original);
  }

 private:
  // Runs before the constructor's body, while standard error still leads to its real place.
  int original = dup(STDERR_FILENO);
};

}  // namespace

struct Mixer::Device {
  explicit Device(AudioOutput output) {
    // Pairs of name and value, closed by a 0. Stereo floats fit the `Vec2` samples that `Record`
    // fills.
    static constexpr ALCint kRecordingFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                                  ALC_STEREO_SOFT,
                                                  ALC_FORMAT_TYPE_SOFT,
                                                  ALC_FLOAT_SOFT,
                                                  ALC_FREQUENCY,
                                                  kRecordingRate,
                                                  0};
    const QuietErrors quiet;
    const bool records = output == AudioOutput::memory;
    // A loopback device makes no sound by itself, and renders only when `Record` asks.
    handle = records ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (handle) context = alcCreateContext(handle, records ? kRecordingFormat : nullptr);
    if (context) alcMakeContextCurrent(context);
  }

  ~Device() {
    if (context) {
      // A context must not be current when it is destroyed, and must be gone before its device
      // closes.
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (handle) alcCloseDevice(handle);
  }

  ALCdevice* handle = nullptr;
  ALCcontext* context = nullptr;
};

std::unique_ptr<Mixer> Mixer::Open(AudioOutput output) {
  if (output == AudioOutput::none) return nullptr;
  auto device = std::make_unique<Device>(output);
  // Without a context the device is closed again here and the caller gets none. The constructor is
  // private, so `make_unique` could not call it.
  return std::unique_ptr<Mixer>(device->context ? new Mixer(std::move(device)) : nullptr);
}

Mixer::Mixer(std::unique_ptr<Device> device) : device(std::move(device)) {
  // `Audio` has already worked the distance into the gain, and OpenAL would fade it a second time.
  alDistanceModel(AL_NONE);
  while (channels.size() < kChannelCount) {
    Channel channel = 0;
    alGenSources(1, &channel);
    // A device may offer fewer sources than asked for. The mixer then makes do with those it got.
    if (!alIsSource(channel)) break;
    alSourcef(channel, AL_MAX_GAIN, kHighestGain);
    channels.push_back(channel);
  }
  freeChannels = channels;
}

Mixer::~Mixer() {
  // Sources go first, because a buffer still attached to one cannot be deleted. The device closes
  // after this body, as a member.
  alDeleteSources(static_cast<ALsizei>(channels.size()), channels.data());
  for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

Mixer::Channel Mixer::Play(Sound sound, double fromSeconds, const Settings& settings) {
  // The channel free for longest has had the most time to ring out.
  const Channel channel = freeChannels.front();
  freeChannels.erase(freeChannels.begin());
  // The last sound may still be ringing out, and a source cannot change its buffer while it plays.
  alSourceStop(channel);
  alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
  alSourcef(channel, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
  // Set before playing, so that the sound does not begin with what the channel's last user left.
  Adjust(channel, settings);
  alSourcePlay(channel);
  return channel;
}

void Mixer::Adjust(Channel channel, const Settings& settings) {
  alSourcef(channel, AL_GAIN, settings.gain);
  alSourcef(channel, AL_PITCH, settings.pitch);
  alSourcei(channel, AL_LOOPING, settings.loop);
  // OpenAL's listener stays at the origin, and looks down the negative Z.
  alSource3f(channel, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
}

void Mixer::Stop(Channel channel) {
  alSourceStop(channel);
  freeChannels.push_back(channel);
}

std::vector<Vec2> Mixer::Record(float seconds) {
  // Half a second gives 22,050 pairs of samples.
  std::vector<Vec2> samples(static_cast<std::size_t>(seconds * kRecordingRate));
  alcRenderSamplesSOFT(device->handle, samples.data(), static_cast<ALCsizei>(samples.size()));
  return samples;
}

unsigned Mixer::BufferOf(Sound sound) {
  if (const auto loaded = buffers.find(sound.Name()); loaded != buffers.end()) return loaded->second;
  // Stored as 0 before loading. If the file cannot be read it stays 0, OpenAL's empty buffer, so
  // the error is logged once and the sound is silent from then on.
  ALuint& buffer = buffers[std::string(sound.Name())];
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(sound.Path().c_str(), &format, &bytes, &size)) {
    LogError("{}: {}", sound.Path(), SDL_GetError());
    return buffer;
  }
  alGenBuffers(1, &buffer);
  alBufferData(buffer, format.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, bytes,
               static_cast<ALsizei>(size), format.freq);
  // OpenAL has made its own copy of the samples.
  SDL_FreeWAV(bytes);
  return buffer;
}

}  // namespace engine
