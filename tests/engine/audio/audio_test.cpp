/*
 * Measures how long sounds play, which of them start and how loud they come out on each side.
 * Playback tests step the audio by frames and watch the source, once for each of two outputs.
 * Mixing tests advance half a second, record the samples and compare levels, often as a share of a
 * full-volume reading taken first. The last tests look at sound families and the speakers output.
 */
#include "engine/audio/audio.h"

#include "tests/engine/stage_test_base.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AudioTestBase : public StageTestBase {
 protected:
  explicit AudioTestBase(AudioOutput output) : audio(output) { DefineAudioKinds(componentKinds); }

  AudioSource& NewSource() {
    AudioSource& source = NewObject().Add<AudioSource>();
    source.sound = tone;
    return source;
  }

  Audio audio;
  const Sound tone{"alarmTone1"};
};

class Playback : public AudioTestBase, public testing::WithParamInterface<AudioOutput> {
 protected:
  Playback() : AudioTestBase(GetParam()) {}

  // Steps the audio by frames until the source stops. The 10 second cap ends the wait for a loop,
  // which is why the looping case expects 10.
  float SecondsUntilQuiet(const AudioSource& source) {
    float seconds = 0;
    for (; source.IsPlaying() && seconds < 10; seconds += kTestFrame) audio.Update(kTestFrame);
    return seconds;
  }
};

TEST_P(Playback, ASoundLastsItsLengthOverItsPitchAndALoopGoesOn) {
  const struct {
    float pitch;
    bool loop;
    float seconds;
  } cases[] = {{1, false, tone.Seconds()}, {2, false, tone.Seconds() / 2}, {1, true, 10}};
  for (const auto& [pitch, loop, seconds] : cases) {
    AudioSource& source = NewSource();
    source.pitch = pitch;
    source.loop = loop;
    source.Play();
    EXPECT_NEAR(SecondsUntilQuiet(source), seconds, 2 * kTestFrame);
    source.Stop();
    // Loop is still set in the third case, yet a one-shot must end after one pass.
    source.PlayOneShot(tone);
    EXPECT_NEAR(SecondsUntilQuiet(source), tone.Seconds() / pitch, 2 * kTestFrame);
  }
}

TEST_P(Playback, AHiddenSourceIsSilentAndAutoplayStartsItAgain) {
  Object& object = NewObject();
  componentKinds.AddTo(object, ParseXml(R"(<audio sound="alarmTone1" loop="true" autoplay="true"/>)"));
  AudioSource& source = object.Require<AudioSource>();
  EXPECT_TRUE(source.IsPlaying());
  object.SetActive(false);
  source.PlayOneShot(Sound("phoneLock"));
  EXPECT_FALSE(source.IsPlaying());
  object.SetActive(true);
  source.PlayOneShot(Sound("phoneClick"));
  // The first alarm is autoplay at creation and the second is autoplay on being shown again.
  // phoneLock is not listed because it was asked for while the object was hidden.
  EXPECT_THAT(audio.RecentSounds(), ElementsAre("alarmTone1", "alarmTone1", "phoneClick"));
}

// Timing must come out the same whether or not samples are mixed, so each Playback test runs on
// both outputs.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutAMixer, Playback,
                         testing::Values(AudioOutput::none, AudioOutput::memory));

class Mixing : public AudioTestBase {
 protected:
  Mixing() : AudioTestBase(AudioOutput::memory) {}

  /// The left and right level of the next half second.
  Vec2 Listen() {
    constexpr float kSeconds = 0.5f;
    audio.Update(kSeconds);
    const std::vector<Vec2> samples = audio.Record(kSeconds);
    // Whatever was stopped just before takes a moment to fade.
    const std::size_t settled = samples.size() / 10;
    Vec2 energy;
    for (std::size_t i = settled; i < samples.size(); ++i) energy += samples[i] * samples[i];
    // This is the root mean square of each side, over the nine tenths that remain.
    return glm::sqrt(energy / static_cast<float>(samples.size() - settled));
  }
  float Loudness() { return glm::length(Listen()); }
  // Stops the source afterwards so that the next reading does not include it. One-shots already
  // started on the source are heard along with it.
  Vec2 ListenTo(AudioSource& source) {
    source.Play();
    const Vec2 level = Listen();
    source.Stop();
    return level;
  }
  float LoudnessOf(AudioSource& source) { return glm::length(ListenTo(source)); }

  static constexpr float kInaudible = 1e-4f;
};

TEST_F(Mixing, ASoundComesFromItsSideOfTheListenerShownLast) {
  NewObject().Add<AudioListener>();
  Object& head = NewObject();
  head.Add<AudioListener>();
  // Turned 90 degrees about y, the head faces +x and has -z on its right, so a source at z -3 is
  // heard on the right.
  head.SetPose({{10, 0, 0}, Euler({0, 90, 0})});
  AudioSource& source = NewSource();
  source.range = 40;
  const auto rightOverLeft = [&](Vec3 position) {
    source.object.SetPosition(position);
    const Vec2 level = ListenTo(source);
    // The small addend keeps the division defined when the left side is silent.
    return level.y / (level.x + kInaudible);
  };
  EXPECT_GT(rightOverLeft({10, 0, -3}), 3);
  EXPECT_LT(rightOverLeft({10, 0, 3}), 0.33f);
  EXPECT_NEAR(rightOverLeft({13, 0, 0}), 1, 0.05f);
  // With the head hidden, the unturned first listener takes over, and for it +x is to the right.
  head.SetActive(false);
  EXPECT_GT(rightOverLeft({13, 0, 0}), 3);
  // Without a range the position stops counting and pan alone sets the side.
  source.range = 0;
  source.pan = -1;
  EXPECT_LT(rightOverLeft({13, 0, 0}), 0.33f);
}

TEST_F(Mixing, ASoundFadesToNothingAtItsRange) {
  AudioSource& source = NewSource();
  const float full = LoudnessOf(source);
  source.range = 8;
  // The share is (1 - distance / range) squared: 4 of 8 gives 0.5 squared, or 0.25. At exactly the
  // range the source already counts as out of it.
  for (const auto& [distance, share] : {std::pair{0.0f, 1.0f}, {4, 0.25f}, {8, 0}, {20, 0}}) {
    source.object.SetPosition(kForward * distance);
    EXPECT_NEAR(LoudnessOf(source) / full, share, 0.01f) << distance;
    EXPECT_EQ(audio.IsInRange(source), share > 0) << distance;
  }
  source.range = 0;
  EXPECT_TRUE(audio.IsInRange(source));
}

TEST_F(Mixing, AGroupsDecibelsAddToTheMasters) {
  AudioSource& source = NewSource();
  const float full = LoudnessOf(source);
  // Gain is 10^(dB / 20) of the summed decibels: -6 and -6 make -12, about 0.25. A sound in master
  // ignores the music volume, the group "other" follows the master's alone, and -80 + 20 = -60
  // gives 0.001, which passes as 0.
  const struct {
    const char* group;
    float master, music, share;
  } cases[] = {{"master", -6, -20, 0.5f}, {"music", 0, -20, 0.1f}, {"music", -6, -6, 0.25f},
               {"music", 6, 0, 2},        {"music", -80, 20, 0},   {"other", -20, -80, 0.1f}};
  for (const auto& [group, master, music, share] : cases) {
    source.group = group;
    audio.SetVolume("master", master);
    audio.SetVolume("music", music);
    EXPECT_NEAR(LoudnessOf(source) / full, share, 0.01f) << group << ' ' << master << ' ' << music;
  }
}

TEST_F(Mixing, OneShotsOverlapWherePlayStartsOver) {
  AudioSource& source = NewSource();
  const float full = LoudnessOf(source);
  source.Play();
  source.PlayOneShot(tone, 0.5f);
  source.PlayOneShot(tone, 0.25f);
  // LoudnessOf calls Play again, which replaces the first playing but leaves the one-shots: 1 +
  // 0.5 + 0.25 = 1.75. An overlapping Play would give 2.75.
  EXPECT_NEAR(LoudnessOf(source) / full, 1.75f, 0.01f);
}

TEST_F(Mixing, ALoopIsHeardUntilItsObjectGoes) {
  AudioSource& source = NewSource();
  source.loop = true;
  source.Play();
  for (int i = 0; i < 10; ++i) Listen();
  EXPECT_GT(Loudness(), 0.01f);
  // Destroying the object has to end the loop without a call to Stop. The source must not be used
  // from here on.
  source.object.Destroy();
  RunFrames();
  EXPECT_LT(Loudness(), kInaudible);
}

TEST_F(Mixing, TheQuietestGivesWayWhenChannelsRunOutAndComesBackLater) {
  AudioSource& crowd = NewSource();
  // The crowd is panned fully left, so the right level shows the loud source alone.
  crowd.pan = -1;
  for (int i = 0; i < Mixer::kChannelCount; ++i) crowd.PlayOneShot(tone, 1e-4f);
  Listen();
  AudioSource& loud = NewSource();
  loud.Play();
  EXPECT_GT(Listen().y, 0.01f);

  loud.loop = true;
  crowd.Stop();
  // Now below the crowd's 1e-4, the loop is the quietest and gives way, but it must still be
  // playing so that it is heard again once there is room.
  loud.volume = 1e-5f;
  for (int i = 0; i < Mixer::kChannelCount; ++i) crowd.PlayOneShot(tone, 1e-4f);
  Listen();
  crowd.Stop();
  loud.volume = 1;
  EXPECT_GT(Listen().y, 0.001f);
}

TEST_F(Mixing, MistakesInDataNameTheirPlace) {
  for (const char* xml :
       {R"(<audio sound="nothing"/>)", R"(<audio autoplay="true"/>)", R"(<audio pitch="0"/>)"}) {
    // ParseXml is given no file name here, and the place is then called text.
    EXPECT_THAT(DataErrorOf([&] { componentKinds.AddTo(NewObject(), ParseXml(xml)); }), HasSubstr("text:1"));
  }
  EXPECT_THAT(DataErrorOf([] { Sound("nothing"); }), HasSubstr("nothing"));
}

TEST(Sound, AFamilyIsEveryNumberFromOne) {
  EXPECT_THAT(Sound::Family("warning"), ElementsAre(Sound("warning1"), Sound("warning2"), Sound("warning3")));
  // A family without a number 1 is an error, which names the sound that was looked for.
  EXPECT_THAT(DataErrorOf([] { Sound::Family("nothing"); }), HasSubstr("nothing1"));
}

TEST(Speakers, LookingForThemPrintsNothing) {
  testing::internal::CaptureStderr();
  // The temporary Audio is destroyed at the end of this line, so anything printed while closing it
  // is captured too.
  Audio(AudioOutput::speakers).Update(kTestFrame);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace engine
