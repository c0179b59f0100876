#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace player {

class FirstPersonController;

/// Plays the steps of the player above it, by the tag of what lies under its own object, the leg.
class FootstepsFx : public engine::Component {
 public:
  FootstepsFx(engine::Object& object, const engine::DataNode& tuning);

 private:
  struct Surface {
    std::string_view tag;
    std::vector<engine::Sound> clips;
    float walkVolume;
    float runVolume;
  };

  void Update(float dt) override;
  const Surface& SurfaceTagged(std::string_view tag) const;

  const std::vector<Surface> surfaces;
  const FirstPersonController& playerMotor;
  engine::AudioSource& mySource = object.Add<engine::AudioSource>();
  const float walkDelay;
  const float runDelay;
  float secondsToNextStep = 0;
};

}  // namespace player
