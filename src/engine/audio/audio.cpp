/*
 * Keeps a list of voices, each with its own clock, and lets the mixer follow them. Every `Update`
 * works out how each voice should sound, hands the audible ones to channels, then moves the clocks
 * on and drops the voices that have ended. A voice without a channel keeps its place in time, so
 * it can come back in where it would have been.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kRecentSoundCount = 8;
// Room for the voices of a busy scene, so that a step or a bark seldom makes the list grow.
constexpr std::size_t kUsualVoices = 64;
// A source's pitch may be changed after loading. At 0 or below, the voice's clock would stand
// still or run backward, and the sound would never end.
constexpr float kLowestPitch = 0.01f;
// Within this many metres a sound drifts to the middle, rather than leap from ear to ear.
constexpr float kHeadRoom = 1;

// 0 dB gives 1 and -20 dB gives 0.1. The exact 0 at the silent end is what makes `Mix` give the
// channel back.
float GainOf(float decibels) {
  return decibels <= Audio::kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

Vec3 PanDirection(float pan) {
  const float right = std::clamp(pan, -1.0f, 1.0f);
  return {right, 0, std::sqrt(1 - right * right)};
}

}  // namespace

Audio::Audio(AudioOutput output) : mixer(Mixer::Open(output)) { voices.reserve(kUsualVoices); }

void Audio::Update(float realDt) {
  const Pose ears = Ears();
  // Every voice gets its new settings before one is mixed, since `MakeRoomFor` compares their
  // gains with each other.
  for (Voice& voice : voices) {
    if (voice.source) {
      voice.settings = SettingsOf(voice, ears);
    } else {
      // The source is gone. No gain makes `Mix` free the channel, and `Advance` then ends the
      // voice.
      voice.settings = {.gain = 0};
    }
  }
  if (mixer) {
    for (Voice& voice : voices) Mix(voice);
  }
  std::erase_if(voices, [&](Voice& voice) { return Advance(voice, realDt); });
}

void Audio::SetVolume(std::string_view group, float decibels) {
  groupDecibels[std::string(group)] = decibels;
}

float Audio::Volume(std::string_view group) const {
  const auto found = groupDecibels.find(group);
  return found == groupDecibels.end() ? 0 : found->second;
}

void Audio::Start(Voice voice) {
  if (recentSounds.size() == kRecentSoundCount) recentSounds.erase(recentSounds.begin());
  // The name outlives the voice, since it lies in the table of sounds that `Sound` keeps for the
  // whole run.
  recentSounds.push_back(voice.sound.Name());
  voices.push_back(std::move(voice));
}

void Audio::Stop(const AudioSource& source, bool oneShotsToo) {
  std::erase_if(voices, [&](Voice& voice) {
    const bool stops = voice.source == &source && (oneShotsToo || !voice.isOneShot);
    // The channel must be handed back before the voice is erased, or it would be lost to the
    // mixer.
    if (stops) Silence(voice);
    return stops;
  });
}

bool Audio::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source; });
}

void Audio::ListenWith(AudioListener& listener) {
  // Taken out and added again at the end, a listener shown once more becomes the newest.
  std::erase_if(listeners, [&](const Ref<AudioListener>& other) { return !other || other == &listener; });
  listeners.emplace_back(listener);
}

Pose Audio::Ears() const {
  // Searches from the newest back. Hidden listeners are passed over but kept, so an older one
  // hears in the meantime.
  const auto hearing = std::find_if(listeners.rbegin(), listeners.rend(),
                                    [](const auto& listener) { return listener && listener->IsShown(); });
  return hearing == listeners.rend() ? Pose{} : (*hearing)->object.GetPose();
}

bool Audio::IsInRange(const AudioSource& source) const {
  return source.range <= 0 || glm::distance(source.object.Position(), Ears().position) < source.range;
}

float Audio::GroupGain(std::string_view group) const {
  // A source in the master group must not have the master volume applied twice.
  return GainOf(Volume(kMaster)) * (group == kMaster ? 1 : GainOf(Volume(group)));
}

Mixer::Settings Audio::SettingsOf(const Voice& voice, const Pose& ears) const {
  const AudioSource& source = *voice.source;
  Mixer::Settings settings{.gain = source.volume * voice.volumeScale * GroupGain(source.group),
                           .pitch = std::max(source.pitch, kLowestPitch),
                           .direction = PanDirection(source.pan),
                           .loop = source.loop && !voice.isOneShot};
  if (source.range > 0) {
    // Turns the offset into the listener's own space, where the mixer expects directions.
    const Vec3 offset = glm::inverse(ears.rotation) * (source.object.Position() - ears.position);
    const float distance = glm::length(offset);
    const float nearness = Clamp01(1 - distance / source.range);
    // With a range of 6, a source 3 metres away has a nearness of 0.5 and a quarter of its gain.
    // From 6 metres on it has none.
    settings.gain *= nearness * nearness;
    settings.direction = Lerp(kForward, Normalized(offset), distance / kHeadRoom);
  }
  return settings;
}

void Audio::Mix(Voice& voice) {
  if (voice.settings.gain <= 0) return Silence(voice);
  if (voice.channel) return mixer->Adjust(*voice.channel, voice.settings);
  // Starts at the voice's own time, not at 0. If no room is made, the voice asks again next frame.
  if (MakeRoomFor(voice)) voice.channel = mixer->Play(voice.sound, voice.played, voice.settings);
}

// When the channels run out, the quietest voice gives way. It comes back in once there is room again.
bool Audio::MakeRoomFor(const Voice& voice) {
  if (mixer->HasFreeChannel()) return true;
  Voice* quietest = nullptr;
  for (Voice& other : voices) {
    // The asking voice holds no channel, so it can never pick itself.
    if (other.channel && (!quietest || other.settings.gain < quietest->settings.gain)) quietest = &other;
  }
  // Only a new voice wins a tie, or equals would take each other's channel every frame.
  const bool wins = quietest && (voice.played == 0 ? quietest->settings.gain <= voice.settings.gain
                                                   : quietest->settings.gain < voice.settings.gain);
  if (wins) Silence(*quietest);
  return wins;
}

void Audio::Silence(Voice& voice) {
  if (voice.channel) mixer->Stop(*voice.channel);
  // Once freed, the channel may go to another voice, which a number kept here would go on
  // adjusting.
  voice.channel.reset();
}

bool Audio::Advance(Voice& voice, float dt) {
  // At pitch 2, half a second of real time moves the voice one second on. A loop of 3 seconds at
  // 3.2 wraps to 0.2, and so ends only with its source.
  voice.played += dt * voice.settings.pitch;
  if (voice.settings.loop) voice.played = std::fmod(voice.played, voice.sound.Seconds());
  const bool ended = !voice.source || voice.played >= voice.sound.Seconds();
  if (ended && voice.channel) mixer->LetRingOut(*voice.channel);
  return ended;
}

}  // namespace engine
