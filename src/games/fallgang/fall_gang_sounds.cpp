/*
 * Turns the ragdoll's events and the water's into sounds, and moves the splash to where the bean
 * fell in. The looping music and the short effects have a source each, so that each keeps its own
 * settings.
 */
#include "games/fallgang/fall_gang_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/active_ragdoll.h"
#include "engine/render/particles.h"
#include "games/fallgang/player_out_of_bounds.h"

namespace games {
namespace {

engine::AudioSource& AddSource(engine::Object& object) {
  auto& source = object.Add<engine::AudioSource>();
  source.group = "computer";
  return source;
}

}  // namespace

FallGangSounds::FallGangSounds(engine::Object& fallGang, engine::ActiveRagdoll& ragdoll,
                               PlayerOutOfBounds& water, engine::ParticleEffect& splash)
    : Component(fallGang),
      ragdoll(ragdoll),
      splash(splash),
      music(AddSource(fallGang)),
      effects(AddSource(fallGang)) {
  music.sound = engine::Sound("fallgangMusic");
  music.loop = true;
  music.playsWhenShown = true;
  music.volume = 0.45f;
  ragdoll.stepped.Listen(*this, [this] {
    // The constructor's parameter hides the member and is not captured, hence the explicit this. A
    // step taken in the air is silent.
    if (this->ragdoll.IsGrounded()) effects.PlayOneShot(step, 0.5f);
  });
  ragdoll.jumped.Listen(*this, [this] { effects.PlayOneShot(jump, 0.8f); });
  ragdoll.gripped.Listen(*this, [this] { effects.PlayOneShot(grip, 0.6f); });
  ragdoll.bumped.Listen(*this, [this](float speed) {
    // A bump that is turned away leaves the timer alone, so a soft one never masks a hard one
    // right after it.
    if (speed < kSoftestBump || sinceBump < kBumpGap) return;
    sinceBump = 0;
    // Louder with speed: 4 metres a second plays at 0.5, and from 8 upward it stays at 1.
    effects.PlayOneShot(bump, std::min(speed / 8, 1.0f));
  });
  water.fellIn.Listen(*this, &FallGangSounds::OnFellIn);
}

void FallGangSounds::Update(float dt) { sinceBump += dt; }

void FallGangSounds::OnFellIn(engine::Vec3 point) {
  effects.PlayOneShot(splashSound, 0.9f);
  const engine::Vec3 surface = splash.object.Position();
  // Only x and z follow the bean; the height stays where the effect was placed.
  splash.object.SetPosition({point.x, surface.y, point.z});
  splash.Play();
}

}  // namespace games
