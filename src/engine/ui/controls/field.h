#pragma once

#include <string>
#include <string_view>

#include "engine/input/input_event.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/text.h"

namespace engine {

/// A line or a few lines that the player types. While it has the focus, typing goes to it alone.
class Field : public Control {
 public:
  Field(Object& object, const DataNode& node);

  /// What the field would not let be typed is left out.
  void SetText(std::string_view text);
  const std::string& GetText() const { return value; }
  void Focus();
  void Unfocus();
  bool IsFocused() const { return Is(ControlState::focused); }

  void Take(const KeyEvent& event);
  void Take(const TextEvent& event);

  std::string_view Kind() const override { return "field"; }
  std::string ValueText() const override { return value; }

  /// Also when it is set from code.
  Event<const std::string&> changed;
  /// Return was pressed in a field of one line. It has lost the focus by then.
  Event<const std::string&> submitted;
  /// It has lost the focus, in whatever way.
  Event<> unfocused;

 private:
  void OnHide() override { Unfocus(); }
  void LateUpdate(float dt) override;
  void OnPointerClick(const Pointer& pointer) override;

  std::string Allowed(std::string_view text, std::size_t kept) const;
  void Replace(std::size_t from, std::size_t to, std::string_view text);
  std::size_t CaretAfter(std::string_view key);
  void ShowValue();
  void KeepInView(const Rect& place);
  /// Tells an input method where the caret is.
  void ShowTypingPlace(const Rect& caretPlace) const;

  Element& view = Part(".view");
  Element& sheet = Part(".sheet");
  Element& hint = Part(".hint");
  Element& caretMark = Part(".caret");
  Text& shown = Part<Text>(".text");
  bool takesOnlyDigits;
  /// What a field of digits takes besides them, such as the dots and colon of an address.
  std::string alsoTakes;
  bool isMultiline;
  int limit;  // in characters; 0 for none

  std::string value;
  std::string draft;  // what an input method is still composing, shown at the caret
  std::size_t caret = 0;
  double blinkStart = 0;
};

}  // namespace engine
