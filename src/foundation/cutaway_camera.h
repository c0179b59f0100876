#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace foundation {

/// Makes an object take over from the player's eyes and ears whenever it is shown, and hides it until then.
inline engine::Object& MakeCutawayCamera(engine::Object& object) {
  object.SetActive(false);
  object.Add<engine::Camera>().layers = engine::LayerMask::AllBut({"Hand"});
  object.Add<engine::AudioListener>();
  return object;
}

}  // namespace foundation
