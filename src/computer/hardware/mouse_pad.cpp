/*
 * Keeps a list of what touches the pad and reports it once a desk is known, so that things felt
 * before the desk are reported late and not lost.
 */
#include "computer/hardware/mouse_pad.h"

namespace computer {

void MousePad::OnContactBegin(engine::Object& other) {
  if (auto* table = other.Get<player::Table>()) _myTable = table;
  touching.emplace_back(other);
  if (!_myTable) return;
  // The whole list is reported at a contact, so ArriveOnPad can get the same thing more than once.
  for (const auto& thing : touching) {
    if (thing) _myTable->ArriveOnPad(*thing);
  }
}

void MousePad::OnContactEnd(engine::Object& other) {
  std::erase_if(touching, [&](const auto& thing) { return !thing || thing == &other; });
  if (other.Get<player::Table>()) _myTable = nullptr;
  if (_myTable) _myTable->LeavePad(other);
}

}  // namespace computer
