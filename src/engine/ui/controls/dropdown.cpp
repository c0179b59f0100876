/*
 * Shows the chosen option on the control and, on a click, opens a list of them all. `Open` copies
 * the list's pattern onto the canvas, adds a row for each option and has `Place` fit it on the
 * screen. Rows refer to options by index, so the options must not change while the list is open.
 */
#include "engine/ui/controls/dropdown.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/row_template.h"

namespace engine {
namespace {

constexpr float kListGap = 6;

}  // namespace

void Dropdown::Option::ShowOn(Text& text) const { isRaw ? text.SetText(words) : text.SetTranslated(words); }

Dropdown::Dropdown(Object& object, const DataNode& node) : Control(object, node) {
  for (const DataNode& child : node.children) {
    if (child.kind != "option") continue;
    options.push_back({child.content, child.Get("raw", false)});
    child.RejectUnread();
  }
  SetValue(node.Get("value", 0));
}

void Dropdown::SetOptions(const std::vector<std::string>& texts) {
  // Closes first, because open rows hold indices into the old options.
  Close();
  options.clear();
  for (const std::string& text : texts) options.push_back({text, true});
  // Fits the old index to the new list: 4 becomes 2 when three options are left, and `changed` is
  // raised.
  SetValue(value);
}

void Dropdown::SetValue(int index) {
  // The outer `max` has the last word, so that no options give 0 and not -1.
  index = std::max(0, std::min(index, OptionCount() - 1));
  (options.empty() ? Option{} : options[index]).ShowOn(Part<Text>(".label"));
  if (std::exchange(value, index) != index) changed.Raise(index);
}

void Dropdown::OnPointerClick(const Pointer&) {
  if (IsInteractable() && !list && !options.empty()) Open();
}

void Dropdown::Open() {
  list = Part<RowTemplate>(".list").pattern.Copy(element.GetCanvas()->object);
  list->Require<Element>().TakeColorsOf(element);
  // A click on the list's root closes it without choosing.
  list->Require<Button>().clicked.Listen(*this, &Dropdown::Close);
  SetState(ControlState::focused, true);

  const Element* chosen = nullptr;
  for (int index = 0; index < OptionCount(); ++index) {
    Button& choice = list->Find<RowTemplate>(".choice").Add().Require<Button>();
    options[index].ShowOn(choice.Label());
    choice.object.Find(".chosen").SetActive(index == value);
    // Closes first, so that listeners of `changed` find the list gone.
    choice.clicked.Listen(*this, [this, index] { Close(), SetValue(index); });
    if (index == value) chosen = &choice.element;
  }
  Place(list->Find<Element>(".sheet"));
  // There is a chosen row, since `SetValue` keeps the index in range and an empty dropdown does
  // not open.
  list->Find<ScrollView>(".choices").ScrollTo(*chosen);
}

/// Below the control where there is room for it, or else above.
void Dropdown::Place(Element& sheet) const {
  const Vec2 size = element.Frame().size;
  const Vec2 corner = element.ToCanvas({});
  sheet.SetWidth({std::max(size.x, sheet.Frame().size.x)});
  // Read after the width is set, as that can change the frame.
  const Rect list = sheet.Frame();
  const Vec2 last = element.GetCanvas()->Units() - list.size - kListGap;
  // On a canvas 720 high, a control 40 high at 600 with a list of 200 gives 646 below, past the
  // limit of 514, so the list goes above, to 394.
  const float below = corner.y + size.y + kListGap;
  const Vec2 wanted(corner.x, below <= last.y ? below : corner.y - kListGap - list.size.y);
  // `max` comes last: a list larger than the canvas keeps its top left corner in view.
  sheet.SetOffset(glm::max(glm::min(wanted, last), kListGap) - list.position);
}

void Dropdown::Close() {
  SetState(ControlState::focused, false);
  // Empties `list` before touching the object, so that a nested call finds nothing left to close.
  if (const Ref<Object> open = std::exchange(list, nullptr)) {
    open->SetActive(false);
    open->Destroy();
  }
}

}  // namespace engine
