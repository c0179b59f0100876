#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/core/shared.h"
#include "engine/ui/text.h"

namespace foundation {

/// The one line on which the game refuses something.
class WarningTipManager : public engine::Component, public engine::Shared<WarningTipManager> {
 public:
  using Component::Component;

  /// While one warning shows, others are dropped.
  void ShowWarning(std::string_view desc, float closeDelay);

 private:
  void CloseWarning();

  engine::Animator& tipAnim = Find<engine::Animator>("tipAnim");
  engine::Text& destTxt = Find<engine::Text>("destTxt");
};

inline void Warn(std::string_view text, float seconds = 1.5f) {
  WarningTipManager::Instance->ShowWarning(text, seconds);
}

}  // namespace foundation
