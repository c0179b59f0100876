/*
 * A text field that holds its committed text in `value`, a byte offset into it in `caret`, and
 * what an input method is still composing in `draft`. Edits from keys, typing and code go through
 * `Replace`, which filters them, moves the caret and reports a change. `ShowValue` then shows the
 * value with the draft at the caret. At most one field has the focus, recorded in `Interface`, and
 * `LateUpdate` places the caret mark for that one.
 */
#include "engine/ui/controls/field.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/text/translation.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace engine {

Field::Field(Object& object, const DataNode& node)
    : Control(object, node),
      takesOnlyDigits(node.Get("digits", false)),
      alsoTakes(node.Text("also", "")),
      isMultiline(node.Get("multiline", false)),
      limit(node.Get("limit", 0)) {
  // A "text" is a value that the game wrote, and is in the player's language; a "value" stands as it is.
  SetText(node.Has("text") ? Tr(node.Text("text")) : node.Text("value", ""));
}

/// As much of the text as may be added to so many characters.
std::string Field::Allowed(std::string_view text, std::size_t kept) const {
  std::string allowed;
  // The limit counts characters, not bytes, and 0 or less sets none. With a limit of 5 and 3 kept,
  // "abcd" gives "ab".
  for (std::size_t offset = 0; offset < text.size() && (limit <= 0 || std::cmp_less(kept, limit));) {
    const char32_t character = DecodeCharacter(text, offset);
    const bool isPrintable = character >= ' ' && character != 0x7f && character != kBrokenCharacter;
    // The test for 0x80 comes before the cast, which would cut U+012D down to '-'.
    const bool isDigit =
        (character >= '0' && character <= '9') ||
        (character < 0x80 && alsoTakes.find(static_cast<char>(character)) != std::string::npos);
    // Refused characters are skipped and use up none of the limit. `alsoTakes` matters only in a
    // field for digits.
    if (takesOnlyDigits ? !isDigit : !isPrintable && !(isMultiline && character == '\n')) continue;
    AppendCharacter(allowed, character);
    ++kept;
  }
  return allowed;
}

void Field::SetText(std::string_view text) {
  if (text != value) Replace(0, value.size(), text);
}

// Both offsets are in bytes, must lie at the starts of characters or the end, and `from` must not
// exceed `to`.
void Field::Replace(std::size_t from, std::size_t to, std::string_view text) {
  std::string edited = value;
  edited.erase(from, to - from);
  // Counted after the erasure, so that a full field can still have a part replaced.
  const std::string added = Allowed(text, CountCharacters(edited));
  edited.insert(from, added);
  caret = from + added.size();
  draft.clear();
  // The value is stored before the event, so listeners already read the new one. They get the
  // local copy, which stays whole if they set the text again.
  const bool differs = std::exchange(value, edited) != edited;
  ShowValue();
  if (differs) changed.Raise(edited);
}

void Field::ShowValue() {
  shown.SetText(std::string(value).insert(caret, draft));
  hint.object.SetActive(shown.GetText().empty());
  // Restarts the blinking, so that the caret is visible right after an edit or a move.
  blinkStart = Time::Instance->RealNow();
}

void Field::Focus() {
  if (IsFocused() || !IsShown() || !IsInteractable()) return;
  // The other field must let go first: its `Unfocus` clears the shared focus and turns typing off,
  // which would undo the lines below.
  if (Field* other = Interface::Instance->Focused()) other->Unfocus();
  Interface::Instance->focused = this;
  Input::Instance->SetTyping(true);
  SetState(ControlState::focused, true);
  caret = value.size();
  ShowValue();
}

void Field::Unfocus() {
  if (!IsFocused()) return;
  SetState(ControlState::focused, false);
  // These may have gone ahead of the stage, when the game ends.
  if (Interface::Instance) Interface::Instance->focused = nullptr;
  if (Input::Instance) Input::Instance->SetTyping(false);
  // An unfinished draft is dropped and never reaches the value.
  draft.clear();
  ShowValue();
  caretMark.SetOpacity(0);
  sheet.SetOffset({});
  unfocused.Raise();
}

void Field::OnPointerClick(const Pointer& pointer) {
  Focus();
  // While a draft is shown, offsets in the shown text do not match those in `value`, so the caret
  // stays.
  if (!IsFocused() || !draft.empty()) return;
  caret = shown.OffsetAt(shown.FromCanvas(pointer.position));
  ShowValue();
}

void Field::Take(const TextEvent& event) {
  // Finished text goes in at the caret, and `Replace` clears the draft it came from. Text still
  // being composed only replaces the draft.
  if (!event.composing) return Replace(caret, caret, event.text);
  draft = event.text;
  ShowValue();
}

void Field::Take(const KeyEvent& event) {
  if (!event.down || !draft.empty()) return;  // an input method has the keys while it composes
  const std::string& key = event.name;
  // At the start both offsets are 0, so nothing is erased and `changed` stays silent.
  if (key == "Backspace") return Replace(PreviousCharacter(value, caret), caret, "");
  if (key == "Delete") return Replace(caret, NextCharacter(value, caret), "");
  if (key == "Escape") return Unfocus();
  if (key == "Return" || key == "Keypad Enter") {
    if (isMultiline) return Replace(caret, caret, "\n");
    // Copied first, as a listener of `unfocused` may change the value.
    const std::string sent = value;
    Unfocus();
    return submitted.Raise(sent);
  }
  caret = CaretAfter(key);
  ShowValue();
}

std::size_t Field::CaretAfter(std::string_view key) {
  if (key == "Left") return PreviousCharacter(value, caret);
  if (key == "Right") return NextCharacter(value, caret);
  if (key == "Home") return 0;
  if (key == "End") return value.size();
  if (!isMultiline || (key != "Up" && key != "Down")) return caret;
  const Rect place = shown.CaretAt(caret);
  // Aims one line's height from the caret's middle. For a line from 24 to 48, Up looks at 12, the
  // middle of the line above.
  return shown.OffsetAt(place.Center() + Vec2(0, key == "Up" ? -place.size.y : place.size.y));
}

void Field::LateUpdate(float) {
  if (!IsInteractable()) Unfocus();
  if (!IsFocused()) return;
  // Behind the draft, where composing goes on.
  const Rect place = shown.CaretAt(caret + draft.size());
  caretMark.SetOffset(shown.Frame().position - sheet.Frame().position + place.position);
  caretMark.SetHeight({place.size.y});
  // Visible for the first 0.6 of each cycle of 1.
  caretMark.SetOpacity(std::fmod(Time::Instance->RealNow() - blinkStart, 1) < 0.6);
  KeepInView({caretMark.Offset(), caretMark.Frame().size});
  ShowTypingPlace(place);
}

void Field::ShowTypingPlace(const Rect& caretPlace) const {
  const Canvas* canvas = object.GetAbove<Canvas>();
  const auto top = canvas ? canvas->ToPixel(shown.ToCanvas(caretPlace.position)) : std::nullopt;
  const auto bottom = canvas ? canvas->ToPixel(shown.ToCanvas(caretPlace.End())) : std::nullopt;
  // If either corner has no pixel, the last place stays. `min` and `abs` keep the size from being
  // negative when the corners swap.
  if (top && bottom) Input::Instance->typingPlace = {glm::min(*top, *bottom), glm::abs(*bottom - *top)};
}

void Field::KeepInView(const Rect& place) {
  const Vec2 room = view.Frame().size;
  // Scrolls just far enough. With room for 100 and a caret from 150 to 152, an unscrolled sheet
  // moves by 52; one already at 60 stays.
  Vec2 scrolled = glm::min(glm::max(-sheet.Offset(), place.End() - room), place.position);
  // The bound of 0 is applied last, so a sheet smaller than the view stays at its start.
  scrolled = glm::max(glm::min(scrolled, sheet.Frame().size - room), 0.0f);
  sheet.SetOffset(-scrolled);
}

}  // namespace engine
