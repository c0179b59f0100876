// What the objects of each item group have besides their model and their `Parts`.

#include "player/desk/table.h"
#include "scenes/things.h"

namespace scenes {
namespace {

template <class T>
void Add(engine::Object& copy) {
  copy.Add<T>();
}

}  // namespace

player::AllGameObjets::GroupAdditions ItemGroupAdditions() {
  return {
      {"table", Add<player::Table>},
  };
}

}  // namespace scenes
