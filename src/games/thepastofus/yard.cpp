#include "games/thepastofus/yard.h"

#include "games/thepastofus/zombie_manager.h"

namespace games {

void Barricade::OnContactBegin(engine::Object& other) {
  if (other.tag != "enemy" || std::exchange(breaking, true)) return;
  CallAfter(kBreakSeconds, [this] { object.Destroy(); });
}

void TrapScirpt::OnTriggerEnter(engine::Object& other) {
  if (other.tag == "enemy") object.Destroy();
}

// It is put away to be used again; shown again with the game, it has its time anew.
void DestoryGameObject::OnShow() {
  removal.Cancel();
  removal = CallAfter(kSeconds, [this] { PutAway(object); });
}

void CameraFollow::LateUpdate(float) {
  if (const engine::Object* target = manager.oldZombieObj.Get())
    object.SetPosition(target->Position() + myPos);
}

}  // namespace games
