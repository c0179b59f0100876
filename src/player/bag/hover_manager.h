#pragma once

#include "engine/ui/controls/progress.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/bag/stored_item.h"

namespace player {

/// The card that tells the values and the condition of a food, a garment or a computer part.
class HoverManager : public engine::Component {
 public:
  using Component::Component;

  /// Any other item, or none, hides it.
  void Show(StoredItem stored);
  void ResetHover() { Show({}); }

  engine::Element& card = object.Require<engine::Element>();

 private:
  StoredItem shown;

  engine::Icon& kindIcon = Find<engine::Icon>("kindIcon");
  engine::Text& ItemName = Find<engine::Text>("ItemName");
  engine::Text& dirtyInfoTxt = Find<engine::Text>("dirtyInfoTxt");
  engine::Progress& durabilitySlider = Find<engine::Progress>("durabilitySlider");
};

}  // namespace player
