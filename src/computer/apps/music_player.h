#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"

namespace computer {

/// Plays one of its tracks round and round, for as long as its window is open.
class MusicPlayer : public engine::Component {
 public:
  explicit MusicPlayer(engine::Object& object);

 private:
  void OnShow() override { SetPlaying(false); }

  void Choose(int number);
  void Skip(int by);
  void SetPlaying(bool value);

  engine::AudioSource& source = object.Require<engine::AudioSource>();
  engine::Button& playBtn = Find<engine::Button>("playBtn");
  engine::Object& tracks = Find("tracks");
  int track = 0;
};

}  // namespace computer
