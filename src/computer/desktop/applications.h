#pragma once

#include <string_view>
#include <vector>

#include "computer/desktop/panel_stats.h"

namespace computer {

/// A window that the desktop and the start menu have an icon for. Its screen gives its name, icon and colour.
struct Application {
  std::string_view screen;
  /// In English: its hover help, and its line in the installer.
  std::string_view help;
  /// Where it is stored that it is installed. Without a key it comes with the computer.
  std::string_view key;
  /// The quest that installing it completes.
  int quest = 0;
};

/// Builds its closed window, its icons and its tile in the installer, and returns the window's object.
engine::Object& AddApplication(const Application& application);
/// The same, giving its icons; those of one that is not `shown` stay hidden until something shows them.
engine::Object& AddApplication(const Application& application, std::vector<engine::Object*>& icons,
                               bool shown = false);

}  // namespace computer
