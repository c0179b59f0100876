#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/data/data_node.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace computer {

/// A window of the desktop, which a screen gets from `<app-window>`. A closed one is hidden. A minimised one
/// is only out of sight, so what runs in it goes on.
class PanelStats : public engine::Component {
 public:
  PanelStats(engine::Object& object, const engine::DataNode& node);

  void Minimize();
  void ClosePanel();
  void SetMinimized(bool value);
  bool IsMinimized() const;

  /// Gives the window's icon, colour and name to the "appImage" and "appName" of something that stands for
  /// it.
  void Label(engine::Object& entry) const;

  const std::string panelName;  // in English

 private:
  const std::string panelIcon;
  const engine::Color accent;
  engine::Animator& animator;
};

}  // namespace computer
