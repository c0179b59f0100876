/*
 * Plays the chosen track and keeps the cover, the button's icon and the level animation in step
 * with it. The track toggles lead to Choose, which remembers the number and starts playing;
 * previous and next only switch on another toggle and so take the same path. SetPlaying changes
 * sound, icon and animation together.
 */
#include "computer/apps/music_player.h"

#include "engine/animation/animator.h"

namespace computer {

using engine::Button;
using engine::Toggle;

MusicPlayer::MusicPlayer(engine::Object& object) : Component(object) {
  playBtn.clicked.Listen(*this, [this] { SetPlaying(!source.IsPlaying()); });
  Find<Button>("previousBtn").clicked.Listen(*this, [this] { Skip(-1); });
  Find<Button>("nextBtn").clicked.Listen(*this, [this] { Skip(1); });
  for (int number = 0; const auto& row : tracks.Children()) {
    row->Require<Toggle>().changed.Listen(*this, [this, number = number++](bool isOn) {
      if (isOn) Choose(number);
    });
  }
}

void MusicPlayer::Choose(int number) {
  track = number;
  for (int i = 0; const auto& cover : Find("covers").Children()) cover->SetActive(i++ == number);
  SetPlaying(true);
}

void MusicPlayer::Skip(int by) {
  const int count = static_cast<int>(tracks.Children().size());
  // Adding count keeps the index from going negative: with 5 tracks, back from 0 gives (0 - 1 + 5)
  // % 5 = 4. At least one track is needed.
  tracks.Children()[(track + by + count) % count]->Require<Toggle>().SetOn(true);
}

void MusicPlayer::SetPlaying(bool value) {
  source.sound = engine::Sound(tracks.Children()[track]->name);  // a track's row is named after its sound
  value ? source.Play() : source.Stop();
  playBtn.GetIcon().SetIcon(value ? "stop" : "play");
  Find<engine::Animator>("levels").SetBool("playing", value);
}

}  // namespace computer
