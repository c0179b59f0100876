#pragma once

#include <string_view>

#include "engine/core/shared.h"
#include "engine/scene/object.h"

namespace player {
struct Item;
class Table;
}  // namespace player

namespace computer {

class Case;

/// The information window, which lists the parts of the computer in use.
class ComputerPanel : public engine::Component, public engine::Shared<ComputerPanel> {
 public:
  explicit ComputerPanel(engine::Object& object);

  /// That of the computer that runs, or none.
  Case* CurrentCase() const;

  /// The desk in use: the one whose monitor took the screen last.
  engine::Ref<player::Table> currentTable;

 private:
  void OnShow() override { RefreshComputerPanel(); }

  void RefreshComputerPanel();
  void ShowPart(std::string_view row, const player::Item* part, std::string_view value = {});
};

}  // namespace computer
