#pragma once

#include "engine/scene/object.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class DataNode;
class NavAgent;
}  // namespace engine

namespace games {

class ArenaCharacter;
class CyberpunkGame;

/// An opponent of the arena. It runs at the fighter on its navigation agent, and once it is near it strikes
/// every 2 seconds; its sword cuts for 0.6 of them. When its health is gone it falls, once, and the arena
/// has a break. In data: `<arena-opponent ai-speed="3.2"/>`, on an object with an `<agent>`, a kinematic
/// body and a capsule; its spawn point is where it first stands.
class ArenaOpponent : public engine::Component {
 public:
  static constexpr float kStrikeSeconds = 2;
  static constexpr float kSwordSeconds = 0.6f;
  static constexpr float kFull = 100;

  ArenaOpponent(engine::Object& object, const engine::DataNode& node);

  /// Up again, whole, at the spawn point, and on its way to the target.
  void AiReset();
  void SetTarget(engine::Object& value) { target = &value; }
  /// Its sword stops cutting.
  void closeSwordCollider();
  /// The next strike may come.
  void tryhitopener();

  engine::Ref<engine::Object> target;
  /// A strike is under way.
  bool tryhit = false;
  const bool ai = true;
  engine::Animator& animator;
  float health = kFull;
  bool dead = false;
  const float aiSpeed;
  engine::Collider& aiCollider;
  engine::Pose aiStartPos;
  CyberpunkGame* cyberpunkGame = nullptr;

 private:
  void Start() override;
  void Update(float dt) override;
  void Die();
  void Strike();

  engine::NavAgent& agent;
  ArenaCharacter& character;
  engine::AudioSource& sounds;
};

}  // namespace games
