/*
 * Joins showing a prompt with reading its button in one call, and times a warning by the language
 * it is in.
 */
#include "player/ray/actions.h"

#include "engine/input/input.h"
#include "engine/text/translation.h"
#include "foundation/hud/warning_tip_manager.h"

namespace player {

bool Offer(foundation::Prompt prompt, std::string_view text) {
  // Indexed by the prompt's own value, so the order must follow that of `Prompt`.
  constexpr std::string_view kButtons[] = {"E", "F", "C"};
  foundation::TipManager::Instance->ShowTip(prompt, text);
  return engine::ButtonDown(kButtons[static_cast<std::size_t>(prompt)]);
}

void Refuse(std::string_view text) {
  foundation::Warn(text, engine::Translations::Instance->Language() == "en" ? 1.5f : 2);
}

}  // namespace player
