#pragma once

#include <functional>

namespace engine {

/// The presenter for `Advertising`: covers the screen, whatever scene comes, until its button is pressed.
void ShowAdCard(std::function<void()> onClosed);

}  // namespace engine
