// What the objects of each item group have besides their model and their `Parts`.

#include "computer/coins/mining.h"
#include "computer/hardware/case.h"
#include "computer/hardware/equipment.h"
#include "computer/hardware/monitor.h"
#include "computer/hardware/mouse_pad.h"
#include "home/climate/climate.h"
#include "home/climate/fan_rotator.h"
#include "home/climate/softbox_light.h"
#include "home/food/fridge.h"
#include "home/laundry/washing_machine.h"
#include "home/pets/cat.h"
#include "player/desk/table.h"
#include "scenes/things.h"

namespace scenes {
namespace {

// Wraps the member template in a plain function of one object, so that the table below can name it
// for a type. It passes no arguments, so T must be buildable without them.
template <class T>
void Add(engine::Object& copy) {
  copy.Add<T>();
}

}  // namespace

// Maps a group's name to what its copies receive; nothing is added until an entry is called. Two
// groups may share a type, as vent and ceiling do. The table needs a lambda because its new
// component also goes to WatchDesk.
player::AllGameObjets::GroupAdditions ItemGroupAdditions() {
  return {
      {"table", [](engine::Object& copy) { computer::WatchDesk(copy.Add<player::Table>()); }},
      {"case", Add<computer::Case>},
      {"screen", Add<computer::Monitor>},
      {"mousepad", Add<computer::MousePad>},
      {"fridge", Add<home::Fridge>},
      {"wm", Add<home::WashingMachine>},
      {"air", Add<home::Climate>},
      {"vent", Add<home::FanRotator>},
      {"ceiling", Add<home::FanRotator>},
      {"softbox", Add<home::SoftboxLight>},
      {"lamp", Add<home::SoftboxLight>},
      {"miner", Add<computer::BTCMiner>},
      {"cat", Add<home::Cat>},
  };
}

}  // namespace scenes
