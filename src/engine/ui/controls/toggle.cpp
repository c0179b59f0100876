/*
 * Switches a toggle and, if it went on within a group, searches the tree from its root to switch
 * the others off.
 */
#include "engine/ui/controls/toggle.h"

namespace engine {

Toggle::Toggle(Object& object, const DataNode& node) : Control(object, node), group(node.Text("group", "")) {
  SetState(ControlState::on, node.Get("on", false));
}

void Toggle::SetOn(bool value) {
  if (IsOn() == value) return;
  SetState(ControlState::on, value);
  if (value && !group.empty()) {
    const Element* root = &element;
    while (root->Above()) root = root->Above();
    root->object.ForEachBelow<Toggle>([this](Toggle& other) {
      if (&other != this && other.group == group) other.SetOn(false);
    });
  }
  changed.Raise(value);
}

void Toggle::OnPointerClick(const Pointer&) {
  // A click never switches a grouped toggle off, so clicking the chosen one changes nothing.
  if (IsInteractable()) SetOn(!IsOn() || !group.empty());
}

}  // namespace engine
