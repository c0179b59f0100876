#pragma once

#include <optional>

#include "player/hand/building.h"
#include "player/hand/hand.h"
#include "player/hand/taking.h"
#include "player/ray/actions.h"

namespace player {

class Crosshair;
class TriggerPoint;

/// Finds what the player looks at in every frame, and hands the buttons to it and to what is held.
/// It is reached as `PlayerController::Instance->playerRay`, and its object is always active.
class PlayerRay : public engine::Component {
 public:
  PlayerRay(engine::Object& object, Crosshair& crosshair, HandProgressBar& progressBar, RayActions actions);

  /// The belonging that the buttons act on in this frame, or none.
  const Parts* AimedPart() const { return aimedPart.Get(); }
  /// What F would do with the hand's item, or none: none while what is in view offers F.
  const HandUse* UseOfHand() const;

  engine::Object& cam;
  Crosshair& crosshair;
  /// Shown while the hand changes what it holds.
  const engine::Object& handProgressBar;
  Hand& hand;
  Building building{hand, cam};
  Taking taking{hand};
  TriggerPoint& triggerPoint;

 private:
  void Start() override { taking.SetHandSeped(); }
  void Update(float dt) override;

  /// Throws or places it.
  void UseHand(const std::optional<engine::Hit>& hit, float dt);
  /// Eats or swallows it.
  void UseHandItem();
  /// Without a belonging in view, the one before the feet.
  void Interact(engine::Object* aimed, bool atFeetToo, float dt);
  void InteractPart(Parts& part, float dt);

  const RayActions actions;
  engine::Ref<Parts> aimedPart;
};

}  // namespace player
