#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "player/items/item_behaviour.h"

namespace home {

enum class CatEnums {
  IDLE = 0,  // free to walk
  HAND = 1,  // held, or just bought
};

/// Which spot of a home's `count` a cat heads for after `last`: any other, each as likely. Drawn once, so
/// that it never has to wait for luck; with no last spot, any.
int AnotherSpot(int count, int last);

/// A cat of the player's, as a belonging. It strolls from point to point of the current home, and waits at
/// each: standing, sitting or asleep, and now and then it meows. Held, or just bought, it keeps still.
class Cat : public engine::Component, public player::ItemBehaviour {
 public:
  explicit Cat(engine::Object& object);

  /// Held: it stops and forgets where it was going. A cat that has only just been made is told so again
  /// a little later.
  void Handed(bool spawnedCat);
  /// Put down or thrown: it stands on the floor below and walks on.
  void NoHanded();
  void Meaov();

  CatEnums catEnum = CatEnums::IDLE;
  engine::NavAgent& agent;
  engine::Body& rb;
  engine::Animator& animator;
  engine::AudioSource& catSource;
  const float walkSpeed;
  const float runSpeed;
  const float stopSpeed;
  float speed;
  engine::Vec3 catPos{};  // where it heads for
  float _dist = 0;        // metres to there
  int randCount = -1;     // which point of the home that is

 private:
  void Start() override;
  void Update(float dt) override;
  // A cat that comes from the bag has not started yet; one taken up from the floor has.
  void OnHeld() override { Handed(!hasStarted); }
  void OnThrown() override { NoHanded(); }
  void OnPlaced() override { NoHanded(); }

  /// Heads for a point of the current home, any one.
  void ChoosePoint();
  /// Heads for another point than the last.
  void NewRand();
  void HeadFor(int index);
  void DrawSpeed();
  void StandOnTheFloor();

  bool hasStarted = false;
  engine::Pending newRand;
  engine::Pending handedAgain;
  engine::Pending rbTrue;
};

}  // namespace home
