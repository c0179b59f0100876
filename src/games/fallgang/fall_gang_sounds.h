#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/object.h"

namespace engine {
class ActiveRagdoll;
class AudioSource;
class ParticleEffect;
}  // namespace engine

namespace games {

class PlayerOutOfBounds;

/// What the obstacle course sounds like: its cheerful tune, the bean's steps, jumps, grabs and bumps, and the
/// splash when it falls in, with a spray of water where it did.
class FallGangSounds : public engine::Component {
 public:
  /// A bump softer than this, in metres a second, makes no sound.
  static constexpr float kSoftestBump = 2.5f;
  /// Two bumps closer together than this are heard as one.
  static constexpr float kBumpGap = 0.35f;

  FallGangSounds(engine::Object& fallGang, engine::ActiveRagdoll& ragdoll, PlayerOutOfBounds& water,
                 engine::ParticleEffect& splash);

 private:
  void Update(float dt) override;
  void OnFellIn(engine::Vec3 point);

  engine::ActiveRagdoll& ragdoll;
  engine::ParticleEffect& splash;
  engine::AudioSource& music;
  engine::AudioSource& effects;
  const engine::Sound step{"fallgangStep"}, jump{"fallgangJump"}, grip{"fallgangGrab"}, bump{"fallgangBump"},
      splashSound{"fallgangSplash"};
  float sinceBump = 0;
};

}  // namespace games
