#pragma once

#include "player/hand/hand_anchors.h"
#include "player/items/parts.h"

namespace player {

class HandProgressBar;

/// Keeps an object before the camera for the item in the bag's hand cell.
class Hand : public engine::Component {
 public:
  Hand(engine::Object& object, engine::Object& cam, HandProgressBar& handProgressBar);

  // The hand cell tells of its changes through these three. The object follows after the delay.

  /// A loaded item is there at once and under its saved name, so that it can load its contents.
  void HandItemAdded(const Item& item, float delay, bool isLoading);
  void HandItemExit(float delay);
  void HandItemChange(const Item& item);
  /// Whether it holds an object that is not about to go.
  bool IsReady() const { return handedItem && !change.IsPending(); }
  /// Whether its progress bar shows.
  bool IsChanging() const;

  /// Picks an object up, and fills the hand cell.
  void Take(Parts& part);
  /// Brings the object back from its preview.
  void Hold();
  /// Moves the object into the world at its true size. It is still the hand's.
  void HoldOut();
  /// Leaves the object to the world, and empties the hand cell.
  Parts& LetGo();
  void Throw();

  void SaveHand() const;

  engine::Ref<Parts> handedItem;

 private:
  void ChangeAfter(float delay, const Item* item);
  Parts& Create(const Item& item);
  void Replace(Parts* part);

  engine::Object& cam;
  HandProgressBar& handProgressBar;
  HandAnchors anchors{cam};
  engine::Pending change;
};

}  // namespace player
