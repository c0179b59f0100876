#include "player/ray/actions.h"

#include "engine/input/input.h"

namespace player {

bool Offer(foundation::Prompt prompt, std::string_view text) {
  constexpr std::string_view kButtons[] = {"E", "F", "C"};
  foundation::TipManager::Instance->ShowTip(prompt, text);
  return engine::ButtonDown(kButtons[static_cast<std::size_t>(prompt)]);
}

}  // namespace player
