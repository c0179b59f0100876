// What the buttons do to each kind of thing. An action's code is with the feature that it drives.

#include "engine/text/translation.h"
#include "home/house/door.h"
#include "player/household/activities.h"
#include "player/household/eating.h"
#include "player/town/services.h"
#include "scenes/things.h"

namespace scenes {

using engine::TrLater;

player::RayActions AllRayActions() {
  player::RayActions actions;
  actions.byGroup = {
      {"toilet", player::UseToilet},
      {"food", player::UseFood},
      {"bed", player::UseBed},
      {"bathtub", player::UseBathtub},
  };
  actions.byTag = {
      {"door", home::UseDoor},
      {"buypill", player::BuyPill},
      {"toilet", player::UsePublicToilet},
      {"icecream", player::BuyIceCream},
  };
  actions.inHand = {
      {"food", {TrLater("Eat"), player::Eat}},
      {"pill", {TrLater("Swallow"), player::SwallowPill}},
  };
  return actions;
}

}  // namespace scenes
