#pragma once

#include <optional>

#include "player/items/parts.h"

namespace player {

class Hand;

/// What the player can do to any object: a tap takes it into the hand, a long press puts it into the bag,
/// and its lock keeps it from being picked up by mistake.
class Taking {
 public:
  explicit Taking(Hand& hand) : hand(hand) {}

  /// One frame's buttons, for the object that is aimed at.
  void Step(Parts& part, float dt);
  void Reset() { _takeItemTimer = 0; }
  /// How full the ring is, once the press is too long for a tap.
  std::optional<float> Progress() const;

  /// Reads the skills that shorten the long press.
  void SetHandSeped();

 private:
  void HoldToBag(Parts& part, float dt);
  void PutIntoBag(Parts& part);
  void TakeIntoHand(Parts& part);

  Hand& hand;
  int handSpeed = 0;
  float _takeItemTimer = 0;
  const Item* potantialTakeableItem = nullptr;  // what the timer runs for
  engine::Ref<Parts> _MyPartsSaveItem;          // what the press began on
};

}  // namespace player
