#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/control.h"
#include "engine/ui/text.h"

namespace engine {

/// One of several options, chosen from a list that opens over everything else on its canvas.
class Dropdown : public Control {
 public:
  Dropdown(Object& object, const DataNode& node);

  /// They are shown as they stand. The index is held to the new list.
  void SetOptions(const std::vector<std::string>& texts);
  int OptionCount() const { return static_cast<int>(options.size()); }
  void SetValue(int index);
  int Value() const { return value; }
  /// Whether its list of options is open.
  bool IsOpen() const { return static_cast<bool>(list); }
  /// Closes the list, choosing nothing.
  void Close();

  std::string_view Kind() const override { return "dropdown"; }
  std::string ValueText() const override { return std::to_string(value); }

  /// Also when it is set from code.
  Event<int> changed;

 private:
  struct Option {
    void ShowOn(Text& text) const;

    std::string words;
    bool isRaw = false;
  };

  void OnHide() override { Close(); }
  void OnPointerClick(const Pointer& pointer) override;

  void Open();
  void Place(Element& sheet) const;

  std::vector<Option> options;
  int value = 0;
  Ref<Object> list;
};

}  // namespace engine
