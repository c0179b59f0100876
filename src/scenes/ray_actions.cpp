// What the buttons do to each kind of thing. An action's code is with the feature that it drives.

#include "computer/bank/atm_panel.h"
#include "computer/coins/mining.h"
#include "computer/hardware/equipment.h"
#include "computer/jobs/job_king.h"
#include "engine/text/translation.h"
#include "foundation/talk/mad_tovrin.h"
#include "home/climate/climate.h"
#include "home/climate/softbox_light.h"
#include "home/food/fridge.h"
#include "home/house/door.h"
#include "home/laundry/washing_machine.h"
#include "home/parcels/cardboard.h"
#include "home/pets/cat_manager.h"
#include "home/pets/dog_manager.h"
#include "home/trash/trash.h"
#include "player/dealer/dealer_panel.h"
#include "player/household/activities.h"
#include "player/household/eating.h"
#include "player/town/services.h"
#include "scenes/things.h"
#include "vehicles/car_manager.h"
#include "vehicles/car_trunk.h"
#include "vehicles/fuel_pump.h"
#include "vehicles/town_store.h"

namespace scenes {

using engine::TrLater;

// AddRay hands the result to the new PlayerRay. It is returned by value and names only functions,
// so no door, car or pet has to exist yet when the tables are filled.
player::RayActions AllRayActions() {
  player::RayActions actions;
  // The same word may stand in more than one table with another handler: the group "toilet" runs
  // UseToilet, while the tag "toilet" runs UsePublicToilet. "food" likewise has an entry here and
  // one under inHand, so change a key in the right table.
  actions.byGroup = {
      {"case", computer::UseCase},     {"screen", computer::UseMonitor}, {"fridge", home::UseFridge},
      {"wm", home::UseWashingMachine}, {"toilet", player::UseToilet},    {"food", player::UseFood},
      {"bed", player::UseBed},         {"bathtub", player::UseBathtub},  {"air", home::UseClimate},
      {"softbox", home::UseSoftbox},   {"lamp", home::UseLamp},          {"miner", computer::UseMiner},
      {"cat", home::UseCat},
  };
  // Six workplace tags share UseWorkplace, so the choice of handler does not tell it which job was
  // meant. The Zamazor key comes from the vehicles' own constant, which keeps the tag in step with
  // the code there.
  actions.byTag = {
      {"door", home::UseDoor},
      {"cagedoor", home::UseCageDoor},
      {"cutecat", home::BuyCat},
      {"madtovrin", foundation::TalkToTovrin},
      {"buypill", player::BuyPill},
      {"toilet", player::UsePublicToilet},
      {"icecream", player::BuyIceCream},
      {"buybtcminer", computer::BuyBtcMiner},
      {"cartrunk", vehicles::UseCarTrunk},
      {"entercar", vehicles::UseCarDoor},
      {"carbackdoor", vehicles::UseCarBackDoor},
      {"gaspump", vehicles::UseGasPump},
      {"dealer", player::UseDealer},
      {"atm", computer::UseAtm},
      {"trashbunker", home::UseTrashBin},
      {"buydog", home::UseShopDog},
      {"dog", home::UseDog},
      {"buydogfood", home::BuyDogFood},
      {"buydogsyringe", home::BuyDogSyringe},
      {std::string(vehicles::kZamazorProduct), vehicles::BuyZamazorProduct},
      {"jobpizza", computer::UseWorkplace},
      {"jobcashier", computer::UseWorkplace},
      {"jobtaxi", computer::UseWorkplace},
      {"jobwaiter", computer::UseWorkplace},
      {"ubarjob", computer::UseWorkplace},
      {"jobdelivery", computer::UseWorkplace},
  };
  actions.fromAfar = {
      {"cardboard", home::OpenCardboard},
  };
  // Unlike the tables above, an entry here carries a text beside its handler. The text is marked
  // with TrLater and not translated on the spot, as the table is filled once, when the ray is
  // built.
  actions.inHand = {
      {"food", {TrLater("Eat"), player::Eat}},
      {"pill", {TrLater("Swallow"), player::SwallowPill}},
  };
  return actions;
}

}  // namespace scenes
