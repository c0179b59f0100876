/*
 * Plays clips through the sound service, advances the game with scripted waits, and reads the
 * audio engine's list of recent sounds to see which have started.
 */
#include "foundation/audio/audio_manager.h"

#include <set>

#include "engine/scene/time.h"
#include "tests/game_test_base.h"

namespace foundation {
namespace {

class SoundService : public MainSceneTest {
 protected:
  static auto Count(std::string_view clip) {
    return std::ranges::count(engine::Audio::Instance->RecentSounds(), clip);
  }
};

TEST_F(SoundService, HasFiftyClipsEachBakedFromItsOwnRecipe) {
  // A set drops duplicates, so two clips that shared a path would bring the size below 50.
  std::set<std::string> files;
  for (const std::string_view clip : Clip::kAll) files.insert(engine::Sound(clip).Path());
  EXPECT_EQ(files.size(), 50u);
}

TEST_F(SoundService, ADelayRunsInGameTimeAndSoundsOverlap) {
  AudioManager::Instance->PlaySound(Clip::cough, 1, 1.5f);
  AudioManager::Instance->PlaySound(Clip::eat, 1);
  AudioManager::Instance->PlaySound(Clip::eat, 1);
  Play("wait 0.1");
  EXPECT_EQ(Count(Clip::eat), 2);
  EXPECT_EQ(Count(Clip::cough), 0);

  // At scale 0 the three waited seconds add nothing to the delay. Only 0.1 + 1.3 = 1.4 seconds
  // have then counted towards 1.5, and the last 0.2 crosses it.
  engine::Time::Instance->scale = 0;
  Play("wait 3");
  EXPECT_EQ(Count(Clip::cough), 0);
  engine::Time::Instance->scale = 1;
  Play("wait 1.3");
  EXPECT_EQ(Count(Clip::cough), 0);
  Play("wait 0.2");
  EXPECT_EQ(Count(Clip::cough), 1);
}

}  // namespace
}  // namespace foundation
