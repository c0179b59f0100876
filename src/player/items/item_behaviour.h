#pragma once

#include <string_view>

namespace player {

/// The two ways in which an object becomes a mere item in a cell.
enum class Stowing { fromWorld, fromHand };

/// A component beside a `Parts` that cares about what the player does with its object: a lamp that goes out
/// when it is picked up, a fridge that does not go into the bag while it is full.
class ItemBehaviour {
 public:
  /// The warning that refuses it, or nothing.
  virtual std::string_view WhyNotStowed(Stowing) const { return {}; }
  /// Just before it goes from the world into the bag.
  virtual void OnStowed() {}
  /// It has come into the hand, from the world or from a cell.
  virtual void OnHeld() {}
  virtual void OnThrown() {}
  virtual void OnPlaced() {}

 protected:
  ~ItemBehaviour() = default;
};

}  // namespace player
