/*
 * Counts down the wait between steps and, once it runs out while the player walks or runs, casts a
 * ray downwards to pick the clips and volume of the surface it hits.
 */
#include "player/walking/footsteps_fx.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "player/walking/first_person_controller.h"

namespace player {

using engine::Sound;

FootstepsFx::FootstepsFx(engine::Object& object, const engine::DataNode& tuning)
    : Component(object),
      // The first also stands for whatever has none of these tags.
      surfaces{{"Concrete", Sound::Family("stepConcrete"), 0.8f, 0.6f},
               {"Grass", Sound::Family("stepGrass"), 0.15f, 0.1f},
               {"Floor", Sound::Family("stepWood"), 0.4f, 0.3f},
               {"Metal", Sound::Family("stepMetal"), 0.6f, 0.4f},
               {"Carpet", Sound::Family("stepCarpet"), 0.8f, 0.6f}},
      playerMotor(*object.GetAbove<FirstPersonController>()),
      walkDelay(tuning.Get<float>("walk-seconds")),
      runDelay(tuning.Get<float>("run-seconds")) {}

void FootstepsFx::Update(float dt) {
  // The countdown also runs while the player stands still, so after a long enough pause the first
  // step sounds at once.
  secondsToNextStep = std::max(secondsToNextStep - dt, 0.0f);
  const bool running = playerMotor.IsRunning();
  if (secondsToNextStep > 0 || !(running || playerMotor.IsWalking())) return;
  const auto hit = engine::Physics::Of(object).Raycast({object.Position(), -engine::kUp}, 1);
  // A miss leaves the countdown at zero, so the ray is cast again next frame instead of after a
  // full delay.
  if (!hit) return;

  const Surface& surface = SurfaceTagged(hit->tag);
  mySource.PlayOneShot(engine::RandomPick(surface.clips), running ? surface.runVolume : surface.walkVolume);
  secondsToNextStep = running ? runDelay : walkDelay;
}

const FootstepsFx::Surface& FootstepsFx::SurfaceTagged(std::string_view tag) const {
  const auto surface = std::ranges::find(surfaces, tag, &Surface::tag);
  // The fallback needs the list to be non-empty, and its first entry to stay the default.
  return surface == surfaces.end() ? surfaces.front() : *surface;
}

}  // namespace player
