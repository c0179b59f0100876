#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/shared.h"
#include "foundation/audio/clip.h"

namespace foundation {

/// Plays the sounds that belong to no object. They overlap freely, and cannot be taken back.
class AudioManager : public engine::Component, public engine::Shared<AudioManager> {
 public:
  /// Every `Clip` must have its recipe.
  explicit AudioManager(engine::Object& object);

  /// Takes a `Clip`, or any other sound's name. The delay is in game time.
  void PlaySound(std::string_view clip, float volume, float delay = 0);

 private:
  engine::AudioSource& mySource = object.Add<engine::AudioSource>();
};

}  // namespace foundation
